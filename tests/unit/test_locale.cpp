// tirar_acento upper-cases through the C library's toupper under the process's
// current locale: in the C locale only a-z change; in an ISO 8859-1 locale the
// accented letters outside the accent table are upper-cased too, accent kept.
// The locales are named in test_locales.h (on Linux the test set-up builds
// them with localedef; on Windows they are the C runtime's own).
#include <gtest/gtest.h>

#if defined(_WIN32)
#include <windows.h>
#endif

#include <cctype>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "call.h"
#include "naive_reference.h"
#include "result_allocator.h"
#include "test_locales.h"
#include "text_kernels.h"

namespace ptbr_test {
namespace {

class UnderLocale : public ::testing::Test {
protected:
    void TearDown() override {
        std::setlocale(LC_CTYPE, "C");
        ResultAllocator::instance().reset();
    }
    static void use(const char* locale) {
        ASSERT_NE(set_ctype_locale(locale), nullptr)
            << locale << " is not in " << test_locale_origin;
    }
    static Text fold(const std::string& text) {
        return call(UdfModule::get().tirar_acento, text);
    }
};

TEST_F(UnderLocale, CLocaleUpperCasesOnlyAscii) {
    use("C");
    EXPECT_EQ(fold("\xFC\xF1\xE8 \xE3o"), "\xFC\xF1\xE8 AO");
}

TEST_F(UnderLocale, Latin1LocaleUpperCasesLettersOutsideTheTable) {
    use(latin1_locale);
    // u-diaeresis, n-tilde, e-grave become their capitals; a-tilde still folds.
    EXPECT_EQ(fold("\xFC\xF1\xE8 \xE3o"), "\xDC\xD1\xC8 AO");
    EXPECT_EQ(fold("Ag\xFC\x65ro, Espa\xF1\x61, S\xE3o"), "AG\xDC\x45RO, ESPA\xD1\x41, SAO");
}

// A locale whose toupper changes ASCII differently: in Turkish, i becomes the
// dotted capital (0xDD in ISO 8859-9), even in long texts and in the plain
// letter of an accented one (í is 0xED, whose plain letter is i).
TEST_F(UnderLocale, TurkishLocaleUpperCasesIToDottedCapital) {
    use(turkish_locale);
#if defined(_WIN32)
    // The Windows C runtimes build toupper's table without linguistic casing,
    // so no locale of theirs sends i anywhere but I; EveryByteMatchesTheReference
    // still folds in this one.
    if (toupper('i') == 'I')
        GTEST_SKIP() << "toupper('i') is 'I' in this C runtime's " << turkish_locale;
#endif
    EXPECT_EQ(fold("istanbul, izmir e S\xE3o Paulo: \xED"), "\xDDSTANBUL, \xDDZM\xDDR E SAO PAULO: \xDD");
}

// Every byte, alone and in random texts, against the obvious per-byte
// toupper of the reference, in each locale.
TEST_F(UnderLocale, EveryByteMatchesTheReference) {
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> byte(1, 255);
    for (const char* locale : {"C", latin1_locale, turkish_locale}) {
        use(locale);
        std::string all;
        for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
        EXPECT_EQ(fold(all), naive::tirar_acento(all)) << locale;
        for (int round = 0; round < 200; ++round) {
            std::string text(random() % 300, ' ');
            for (char& c : text) c = static_cast<char>(byte(random));
            EXPECT_EQ(fold(text), naive::tirar_acento(text)) << locale << " " << shown(text);
        }
        ResultAllocator::instance().reset();
    }
}

// Whether the locale's toupper keeps ASCII as the C locale does is
// remembered per thread by the address of its table: a change of locale
// between two calls, by setlocale or (on Linux) by the thread's own
// uselocale, must still change the result as it changes toupper. The texts
// pass sixteen bytes, where the vector paths would take them if they could;
// a remembered answer for the C locale would give I for i under Turkish.
class LocaleChanges : public UnderLocale {
protected:
    static const std::string& text() {
        static const std::string t = "istanbul, izmir e S\xE3o Paulo: \xED \xFC\xF1 fim";
        return t;
    }
    // The byte kernel through the module, and the UTF-8 one linked into the
    // tests: each keeps its own answer.
    static void expect_as_toupper(const char* locale) {
        EXPECT_EQ(fold(text()), naive::tirar_acento(text())) << locale;
        const std::string utf8 = naive::utf8::from_latin1(text());
        std::string out(2 * utf8.size(), '\0');
        out.resize(ptbr_udf::fold_accents_utf8(utf8.data(), utf8.size(), out.data()));
        EXPECT_EQ(out, naive::utf8::tirar_acento(utf8)) << locale;
    }
};

TEST_F(LocaleChanges, SetlocaleBetweenCalls) {
    for (const char* locale : {"C", turkish_locale, "C", latin1_locale, turkish_locale, latin1_locale, "C"}) {
        use(locale);
        expect_as_toupper(locale);
    }
}

#if !defined(_WIN32)
// Each thread's locale is its own: uselocale moves this thread only, and
// uselocale(LC_GLOBAL_LOCALE) brings it back to setlocale's.
TEST_F(LocaleChanges, UselocaleBetweenCalls) {
    use("C");
    const locale_t turkish = newlocale(LC_CTYPE_MASK, turkish_locale, static_cast<locale_t>(0));
    const locale_t latin1 = newlocale(LC_CTYPE_MASK, latin1_locale, static_cast<locale_t>(0));
    ASSERT_NE(turkish, static_cast<locale_t>(0)) << turkish_locale;
    ASSERT_NE(latin1, static_cast<locale_t>(0)) << latin1_locale;
    const Text in_c = fold(text());
    const struct {
        const char* id;
        locale_t locale;
    } steps[] = {{"global C", LC_GLOBAL_LOCALE}, {"Turkish", turkish}, {"global C", LC_GLOBAL_LOCALE},
                 {"ISO 8859-1", latin1}, {"Turkish", turkish}, {"ISO 8859-1", latin1},
                 {"global C", LC_GLOBAL_LOCALE}};
    for (const auto& step : steps) {
        uselocale(step.locale);
        expect_as_toupper(step.id);
    }
    // The Turkish steps did change something: i is not I there.
    uselocale(turkish);
    EXPECT_NE(fold(text()), in_c);
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(turkish);
    freelocale(latin1);
}
#endif

#if defined(__GLIBC__)
// A locale of the thread's own, freed, and another one loaded in its place:
// glibc unmaps a locale it loaded from files (not from the archive) on
// freelocale, and maps the next one of the same size at the same address, so
// the new toupper table is where the old one was. The fixture is two copies
// of the ISO 8859-1 locale, the second with toupper('i') changed to
// Y-acute (0xDD), as Turkish has it; each cycle folds in the first, frees it,
// and folds in the second. A thread that took the table's address for its
// identity would keep the first one's answer and give I for i.
TEST_F(LocaleChanges, LocaleFreedAndAnotherLoadedAtItsAddress) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(PTBR_TEST_LOCPATH).concat("-reused");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path built = fs::path(PTBR_TEST_LOCPATH) / latin1_locale;
    ASSERT_TRUE(fs::exists(built)) << test_locale_origin;
    fs::copy(built, dir / "first", fs::copy_options::recursive);
    fs::copy(built, dir / "second", fs::copy_options::recursive);
    setenv("LOCPATH", dir.c_str(), 1);

    // The second copy's toupper table is the first one's, found in its file
    // as the engine of the C library loaded it (128 entries below 0, then
    // 256), with one entry changed: the same size and layout.
    locale_t first = newlocale(LC_CTYPE_MASK, "first", static_cast<locale_t>(0));
    ASSERT_NE(first, static_cast<locale_t>(0));
    const std::string table(reinterpret_cast<const char*>(first->__ctype_toupper - 128), 384 * 4);
    freelocale(first);
    std::string bytes;
    {
        std::ifstream in(dir / "second" / "LC_CTYPE", std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = bytes.find(table);
    ASSERT_NE(at, std::string::npos) << "no toupper table in the locale's LC_CTYPE";
    ASSERT_EQ(bytes.find(table, at + 1), std::string::npos) << "two toupper tables";
    const std::int32_t dotted = 0xDD;
    std::memcpy(&bytes[at + (128 + 'i') * sizeof dotted], &dotted, sizeof dotted);
    std::ofstream(dir / "second" / "LC_CTYPE", std::ios::binary | std::ios::trunc) << bytes;

    int same_address = 0;
    for (int cycle = 0; cycle < 20; ++cycle) {
        first = newlocale(LC_CTYPE_MASK, "first", static_cast<locale_t>(0));
        ASSERT_NE(first, static_cast<locale_t>(0));
        uselocale(first);
        const std::int32_t* first_table = *__ctype_toupper_loc();
        expect_as_toupper("first");
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(first);

        const locale_t second = newlocale(LC_CTYPE_MASK, "second", static_cast<locale_t>(0));
        ASSERT_NE(second, static_cast<locale_t>(0));
        uselocale(second);
        same_address += *__ctype_toupper_loc() == first_table;
        // (The compiler folds toupper of a constant as the C locale has it.)
        volatile int i = 'i';
        ASSERT_EQ(toupper(i), 0xDD) << "the second locale's toupper('i')";
        expect_as_toupper("second");
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(second);
        if (HasFailure()) break;  // one cycle's failures say it all
    }
    setenv("LOCPATH", PTBR_TEST_LOCPATH, 1);
    // Where no cycle reused the address (qemu-user places its mappings
    // otherwise), the cycles checked the answers but showed nothing of the
    // fault: said as a skip.
    if (same_address == 0)
        GTEST_SKIP() << "no cycle loaded the second table where the first had been";
}
#endif

#if defined(_WIN32)
// A Windows server carries a C runtime of its own (Firebird 3 msvcr100.dll,
// 4 and 5 the Universal CRT), whose setlocale does not reach the msvcrt.dll
// the module upper-cases with: the module keeps the C locale's results, which
// is what keeps an expression index on tirar_acento valid there.
TEST_F(UnderLocale, AServerRuntimesLocaleDoesNotReachTheModule) {
    use("C");
    for (const char* runtime : {"msvcr100.dll", "ucrtbase.dll"}) {
        HMODULE crt = LoadLibraryA(runtime);
        ASSERT_NE(crt, nullptr) << runtime;
        using SetLocale = char*(__cdecl*)(int, const char*);
        const auto set = reinterpret_cast<SetLocale>(GetProcAddress(crt, "setlocale"));
        ASSERT_NE(set, nullptr) << runtime;
        ASSERT_NE(set(LC_CTYPE, latin1_locale), nullptr) << runtime << " " << latin1_locale;
        EXPECT_EQ(fold("\xFC\xF1\xE8 \xE3o"), "\xFC\xF1\xE8 AO") << runtime;
        set(LC_CTYPE, "C");
        FreeLibrary(crt);
    }
}
#endif

}  // namespace
}  // namespace ptbr_test
