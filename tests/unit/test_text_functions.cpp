// Each text function through its entry point, one table of cases per function.
#include <gtest/gtest.h>

#include <string>

#include "call.h"
#include "result_allocator.h"

namespace ptbr_test {
namespace {

// One row of a table: std::nullopt stands for SQL NULL, which is distinct from the empty text "",
// and id names the row in a failure.
struct TextCase {
    const char* id;
    Input input;
    Text expected;
};

class TextFunctions : public ::testing::Test {
protected:
    // The allocator is one shared instance, so it is reset on both sides of a test and no state
    // passes from one test to the next.
    void SetUp() override { ResultAllocator::instance().reset(); }
    void TearDown() override { ResultAllocator::instance().reset(); }

    // Takes only functions with str's signature, which is why mid has a loop of its own. EXPECT_EQ
    // lets the remaining rows run after a mismatch.
    static void check(UdfModule::Text function, std::initializer_list<TextCase> cases) {
        for (const auto& c : cases) {
            const Text got = call(function, c.input);
            EXPECT_EQ(got, c.expected) << c.id << ": got " << shown(got) << ", want "
                                       << shown(c.expected);
        }
    }
};

// NUL is left out because it would end the text early. The counter is an int since an unsigned
// char would wrap from 255 to 0 and the loop would not end.
std::string all_bytes_but_nul() {
    std::string s;
    for (int b = 1; b < 256; ++b) s += static_cast<char>(b);
    return s;
}

// str is the exception on NULL: it gives "", where the other functions tested here give NULL back.
TEST_F(TextFunctions, StrCopiesEveryByteAndGivesNullAsEmpty) {
    const std::string every = all_bytes_but_nul();
    check(UdfModule::get().str, {
        {"null", std::nullopt, ""},
        {"empty", "", ""},
        {"spaces-and-latin1-kept", "  S\xE3o ", "  S\xE3o "},
        {"every-byte", every, every},
    });
}

// Texts are Latin-1, one byte a letter. The two rows of 12 letters cover both cases of á é í ó ú â
// ê ô ã õ à ç, and the small ones come out as capitals too.
TEST_F(TextFunctions, TirarAcentoFoldsAndUpperCases) {
    check(UdfModule::get().tirar_acento, {
        {"null", std::nullopt, std::nullopt},
        {"empty", "", ""},
        {"sao-paulo", "S\xE3o Paulo", "SAO PAULO"},
        {"acao", "A\xE7\xE3o", "ACAO"},
        {"cao-capitals", "\xC7\xC3O", "CAO"},
        {"cao-small", "\xE7\xE3o", "CAO"},
        {"a-grave-both", "\xE0\xC0", "AA"},
        {"all-24-small", "\xE1\xE9\xED\xF3\xFA\xE2\xEA\xF4\xE3\xF5\xE0\xE7", "AEIOUAEOAOAC"},
        {"all-24-capital", "\xC1\xC9\xCD\xD3\xDA\xC2\xCA\xD4\xC3\xD5\xC0\xC7", "AEIOUAEOAOAC"},
        {"ascii-lower", "abc xyz", "ABC XYZ"},
        {"ascii-upper-kept", "ABC XYZ", "ABC XYZ"},
        {"digits-punctuation-kept", "0123 ,.;:!?-()/", "0123 ,.;:!?-()/"},
        // Outside the table and, in the C locale, outside toupper's reach.
        {"other-latin1-kept", "\xE8\xEC\xF2\xF9\xE4\xEB\xEF\xF6\xFC\xF1\xFD\xC8\xDC\xD1",
         "\xE8\xEC\xF2\xF9\xE4\xEB\xEF\xF6\xFC\xF1\xFD\xC8\xDC\xD1"},
        // UTF-8 is not recognised: C3 is taken for the letter at that code.
        {"utf8-bytes-one-by-one", "S\xC3\xA3o", "SA\xA3O"},
    });
}

// Only the byte 0x20 counts as a space: runs at either end go, inner runs shrink to one. In "\t
// a" the tab is ordinary text, so the three spaces after it are an inner run and one stays.
TEST_F(TextFunctions, TrimAllCutsRunsOfSpaces) {
    check(UdfModule::get().trim_all, {
        {"null", std::nullopt, std::nullopt},
        {"empty", "", ""},
        {"spaces-only", "     ", ""},
        {"one-letter", "a", "a"},
        {"padded-letter", " a ", "a"},
        {"inner-run", "a  b", "a b"},
        {"everything", "  a  b  ", "a b"},
        {"single-spaces-kept", "Rua das Flores", "Rua das Flores"},
        {"street", "  Rua   das  Flores  ", "Rua das Flores"},
        {"tab-breaks-run", "a \t b", "a \t b"},
        {"leading-tab-kept", "\t   a", "\t a"},
        {"newline-kept", "a\n  b\r\n", "a\n b\r\n"},
        {"no-break-space-is-a-byte", "\xA0  a \xA0", "\xA0 a \xA0"},
        {"trailing-run-only", "ab     ", "ab"},
    });
}

// Positions count from 1 and include both ends: 2 to 4 of "abcdef" is "bcd". NULL text is decided
// first, then bad positions, which give the message as an ordinary result, and only then is the
// end cut to the text's length.
TEST_F(TextFunctions, MidCutsBetweenPositions) {
    const std::string long_text(1000, 'x');
    std::string marked = long_text;
    // Offset 299 counts from 0, so "abc" sits at mid's positions 300 to 302.
    marked.replace(299, 3, "abc");
    struct MidCase {
        const char* id;
        Input text;
        std::int16_t start, end;
        Text expected;
    };
    const MidCase cases[] = {
        {"middle", "abcdef", 2, 4, "bcd"},
        {"one-byte", "abcdef", 3, 3, "c"},
        {"whole", "abcdef", 1, 6, "abcdef"},
        {"start-zero", "abcdef", 0, 3, "incorrect !!!"},
        {"start-negative", "abcdef", -1, 2, "incorrect !!!"},
        {"start-after-end", "abcdef", 4, 2, "incorrect !!!"},
        {"end-below-one", "abcdef", 2, 0, "incorrect !!!"},
        {"smallest-positions", "abcdef", -32768, -32768, "incorrect !!!"},
        {"null-wins-over-positions", std::nullopt, 0, 0, std::nullopt},
        {"null-valid-positions", std::nullopt, 1, 2, std::nullopt},
        {"long-text", marked, 300, 302, "abc"},
        // Positions past the end give what exists of the text.
        {"end-past-text", "abcdef", 5, 32767, "ef"},
        {"start-past-text", "abcdef", 7, 9, ""},
        {"largest-positions", "abcdef", 32767, 32767, ""},
        {"empty-text", "", 1, 1, ""},
    };
    for (const auto& c : cases) {
        const Text got = call_mid(c.text, c.start, c.end);
        EXPECT_EQ(got, c.expected) << c.id << ": got " << shown(got);
    }
}

// 0x40, 0x5B, 0x60 and 0x7B are the bytes just outside A-Z and a-z, so a range check off by one
// changes them. Accented capitals stay as they are, unlike in tirar_acento.
TEST_F(TextFunctions, LowerCaseTouchesOnlyAsciiCapitals) {
    check(UdfModule::get().lower_case, {
        {"null", std::nullopt, std::nullopt},
        {"empty", "", ""},
        {"mixed", "ABC xyz 123", "abc xyz 123"},
        {"range-neighbours", "\x40\x5B\x60\x7B", "\x40\x5B\x60\x7B"},
        {"range-ends", "AZ", "az"},
        {"latin1-capitals-kept", "\xC1GUA Boa \xC7\xC3", "\xC1gua boa \xC7\xC3"},
    });
}

}  // namespace
}  // namespace ptbr_test
