// The locales the tests fold in, by the names each C library knows them by.
// Linux: ISO 8859-1 and ISO 8859-9 locales that the test set-up builds with
// localedef into the build tree, found through LOCPATH. Windows: the C
// runtime's own named locales, Windows-1252 and Windows-1254.
#pragma once

#include <clocale>
#include <cstdlib>

namespace ptbr_test {

#if defined(_WIN32)

constexpr const char* latin1_locale = "Portuguese_Brazil.1252";
constexpr const char* turkish_locale = "Turkish_Turkey.1254";
constexpr const char* test_locale_origin = "the C runtime";

inline const char* set_ctype_locale(const char* locale) {
    return std::setlocale(LC_CTYPE, locale);
}

#else

constexpr const char* latin1_locale = "pt_BR.ISO-8859-1";
constexpr const char* turkish_locale = "tr_TR.ISO-8859-9";
constexpr const char* test_locale_origin =
    PTBR_TEST_LOCPATH "; ctest builds it there first (test build_latin1_locale)";

inline const char* set_ctype_locale(const char* locale) {
    setenv("LOCPATH", PTBR_TEST_LOCPATH, 1);
    return std::setlocale(LC_CTYPE, locale);
}

#endif

}  // namespace ptbr_test
