#include "fuzz_support.h"

// The first byte picks the calling thread's locale: C, or ISO 8859-1 where
// the test set-up has built it (LOCPATH), so both upper-casings are fuzzed.
static locale_t latin1 = nullptr;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    latin1 = newlocale(LC_CTYPE_MASK, "pt_BR.ISO-8859-1", nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto choice = ptbr_fuzz::take<std::uint8_t>(data, size);
    const locale_t before = uselocale((choice & 1) && latin1 ? latin1 : LC_GLOBAL_LOCALE);
    ptbr_fuzz::check_text("tirar_acento", tirar_acento, naive::tirar_acento, data, size);
    uselocale(before);
    return 0;
}
