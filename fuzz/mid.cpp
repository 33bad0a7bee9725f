/*
 * Checks mid against the naive reference on one text and two positions, and that a null text gives
 * a null result.
 */
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first four bytes become start and end, negative and reversed values included; an input
    // that runs short leaves zeros.
    const auto start = ptbr_fuzz::take<std::int16_t>(data, size);
    const auto end = ptbr_fuzz::take<std::int16_t>(data, size);
    const ptbr_fuzz::CText text(data, size);
    const auto got = ptbr_fuzz::take_result(mid(text.c_str(), &start, &end));
    const auto want = naive::mid(text.view(), start, end);
    if (got != want)
        ptbr_fuzz::differ("mid",
                          ptbr_fuzz::shown(std::string(text.view())) + ", " +
                              std::to_string(start) + ", " + std::to_string(end),
                          ptbr_fuzz::shown(got), ptbr_fuzz::shown(want));
    if (mid(nullptr, &start, &end) != nullptr) ptbr_fuzz::differ("mid", "NULL", "a text", "NULL");
    return 0;
}
