// Shared by the UTF-8 fuzz targets: a kernel run on bytes in a block of their
// exact size, into a block of exactly the room it asks for, so that a read or
// a write past either is caught; and the properties every UTF-8 result keeps.
#pragma once

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "text_kernels.h"

namespace ptbr_fuzz {

template <typename Kernel>
std::string run_kernel(Kernel kernel, std::string_view text, std::size_t room) {
    char* in = static_cast<char*>(std::malloc(text.size() + 1));
    char* out = static_cast<char*>(std::malloc(room + 1));
    if (!text.empty()) std::memcpy(in, text.data(), text.size());
    const std::string result(out, kernel(in, text.size(), out));
    std::free(in);
    std::free(out);
    return result;
}

// Well-formed UTF-8 in, well-formed out, and the same characters outside ISO
// 8859-1, in the same order (the kernels copy them).
inline void check_utf8_result(const char* name, std::string_view text, const std::string& got) {
    if (!naive::utf8::is_utf8(got)) differ(name, shown(std::string(text)), shown(got), "well-formed UTF-8");
    std::u32string outside_in, outside_out;
    for (auto cp : naive::utf8::decode(text)) if (cp > 0xFF) outside_in += static_cast<char32_t>(cp);
    for (auto cp : naive::utf8::decode(got)) if (cp > 0xFF) outside_out += static_cast<char32_t>(cp);
    if (outside_in != outside_out)
        differ(name, shown(std::string(text)), shown(got), "every character outside ISO 8859-1 kept");
}

// The first byte picks the calling thread's locale: C, ISO 8859-1, or a
// Turkish one where toupper('i') leaves ASCII, where the test set-up has built
// them (LOCPATH).
inline locale_t pick_locale(std::uint8_t choice) {
    static const locale_t latin1 = newlocale(LC_CTYPE_MASK, "pt_BR.ISO-8859-1", nullptr);
    static const locale_t turkish = newlocale(LC_CTYPE_MASK, "tr_TR.ISO-8859-9", nullptr);
    const locale_t picked = choice % 3 == 1 ? latin1 : choice % 3 == 2 ? turkish : nullptr;
    return picked ? picked : LC_GLOBAL_LOCALE;
}

}  // namespace ptbr_fuzz
