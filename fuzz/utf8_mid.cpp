// mid's UTF-8 kernel: on any Latin-1 text re-encoded it gives the byte
// kernel's cut re-encoded; on well-formed UTF-8 the naive reference's cut by
// characters, well formed.
#include "utf8_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto start = ptbr_fuzz::take<std::int32_t>(data, size);
    auto end = ptbr_fuzz::take<std::int32_t>(data, size);
    // Positions the kernel is asked for: valid ones, mostly near the text.
    start = 1 + static_cast<std::int32_t>(static_cast<std::uint32_t>(start) % 300);
    if (end < start) end = start + static_cast<std::int32_t>(static_cast<std::uint32_t>(end) % 300);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto cut = [=](const char* t, std::size_t n, char* o) {
        return ptbr_udf::cut_between_utf8(t, n, start, end, o);
    };
    const std::string input = std::string(bytes) + ", " + std::to_string(start) + ", " + std::to_string(end);

    std::string cut_bytes(bytes.size(), '\0');
    cut_bytes.resize(ptbr_udf::cut_between(bytes.data(), bytes.size(), start, end, cut_bytes.data()));
    const std::string latin1_text = naive::utf8::from_latin1(bytes);
    const std::string got = ptbr_fuzz::run_kernel(cut, latin1_text, latin1_text.size());
    if (got != naive::utf8::from_latin1(cut_bytes))
        ptbr_fuzz::differ("mid (UTF-8 of Latin-1)", ptbr_fuzz::shown(input), ptbr_fuzz::shown(got),
                          ptbr_fuzz::shown(naive::utf8::from_latin1(cut_bytes)));

    const std::string as_is = ptbr_fuzz::run_kernel(cut, bytes, bytes.size());
    if (naive::utf8::is_utf8(bytes)) {
        const auto want = *naive::utf8::mid(bytes, start, end);
        if (as_is != want)
            ptbr_fuzz::differ("mid (UTF-8)", ptbr_fuzz::shown(input), ptbr_fuzz::shown(as_is),
                              ptbr_fuzz::shown(want));
        if (!naive::utf8::is_utf8(as_is))
            ptbr_fuzz::differ("mid (UTF-8)", ptbr_fuzz::shown(input), ptbr_fuzz::shown(as_is),
                              "well-formed UTF-8");
    }
    return 0;
}
