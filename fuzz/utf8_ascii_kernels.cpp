// trim_all, lower_case and str reach UTF-8 texts through the byte kernels,
// which change ASCII bytes only: on well-formed UTF-8 each gives the naive
// reference's result, well formed, every character outside ISO 8859-1 kept.
#include "utf8_support.h"

namespace {

std::size_t trim(const char* t, std::size_t n, char* out) {
    const std::size_t lead = ptbr_udf::count_leading_spaces(t, n);
    return ptbr_udf::collapse_spaces(t + lead, n - lead, out);
}

std::size_t copy(const char* t, std::size_t n, char* out) {
    if (n != 0) std::memcpy(out, t, n);
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!naive::utf8::is_utf8(text)) return 0;
    const struct {
        const char* name;
        std::size_t (*kernel)(const char*, std::size_t, char*);
        naive::Text (*reference)(std::optional<std::string_view>);
    } functions[] = {
        {"trim_all (UTF-8)", trim, naive::trim_all},
        {"lower_case (UTF-8)", ptbr_udf::lower_ascii, naive::lower_case},
        {"str (UTF-8)", copy, naive::str},
    };
    for (const auto& f : functions) {
        const std::string got = ptbr_fuzz::run_kernel(f.kernel, text, text.size());
        const std::string want = *f.reference(text);
        if (got != want)
            ptbr_fuzz::differ(f.name, ptbr_fuzz::shown(std::string(text)), ptbr_fuzz::shown(got),
                              ptbr_fuzz::shown(want));
        ptbr_fuzz::check_utf8_result(f.name, text, got);
    }
    return 0;
}
