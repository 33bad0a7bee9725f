// tirar_acento's UTF-8 kernel: on any Latin-1 text re-encoded it gives the
// byte kernel's result re-encoded; on well-formed UTF-8 it gives the naive
// reference's, well formed, every character outside ISO 8859-1 kept.
#include "utf8_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const locale_t before = uselocale(ptbr_fuzz::pick_locale(ptbr_fuzz::take<std::uint8_t>(data, size)));
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto fold = ptbr_udf::fold_accents_utf8;

    std::string folded_bytes(bytes.size(), '\0');
    folded_bytes.resize(ptbr_udf::fold_accents(bytes.data(), bytes.size(), folded_bytes.data()));
    const std::string latin1_text = naive::utf8::from_latin1(bytes);
    const std::string got = ptbr_fuzz::run_kernel(fold, latin1_text, 2 * latin1_text.size());
    if (got != naive::utf8::from_latin1(folded_bytes))
        ptbr_fuzz::differ("tirar_acento (UTF-8 of Latin-1)", ptbr_fuzz::shown(std::string(bytes)),
                          ptbr_fuzz::shown(got), ptbr_fuzz::shown(naive::utf8::from_latin1(folded_bytes)));

    const std::string as_is = ptbr_fuzz::run_kernel(fold, bytes, 2 * bytes.size());
    if (naive::utf8::is_utf8(bytes)) {
        const auto want = *naive::utf8::tirar_acento(bytes);
        if (as_is != want)
            ptbr_fuzz::differ("tirar_acento (UTF-8)", ptbr_fuzz::shown(std::string(bytes)),
                              ptbr_fuzz::shown(as_is), ptbr_fuzz::shown(want));
        ptbr_fuzz::check_utf8_result("tirar_acento (UTF-8)", bytes, as_is);
    }
    uselocale(before);
    return 0;
}
