// The UTF-8 kernels of tirar_acento and mid, called directly (the UDR edition
// reaches them through UTF8 declarations): against the byte kernels on every
// Latin-1 text re-encoded, against the naive reference on UTF-8 rich in
// characters outside Latin-1, in each locale, and with the text ending right
// before a page with no access.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "call.h"
#include "guarded_memory.h"
#include "naive_reference.h"
#include "test_locales.h"
#include "text_kernels.h"

namespace ptbr_test {
namespace {

// The kernel on a text that ends at a page with no access, into a buffer of
// the size it asks for (n bytes, or 2n for the fold) that also ends at one.
template <typename Kernel>
std::string run(Kernel kernel, const std::string& text, std::size_t room_per_byte = 1) {
    GuardedBytes in(text.size());
    if (!text.empty()) std::memcpy(in.data(), text.data(), text.size());
    in.make_read_only();
    GuardedBytes out(text.size() * room_per_byte);
    return std::string(out.data(), kernel(in.data(), text.size(), out.data()));
}

std::string fold_utf8(const std::string& text) {
    return run(ptbr_udf::fold_accents_utf8, text, 2);
}

std::string cut_utf8(const std::string& text, std::int32_t start, std::int32_t end) {
    return run([=](const char* t, std::size_t n, char* o) {
        return ptbr_udf::cut_between_utf8(t, n, start, end, o);
    }, text);
}

// Characters from every part of UTF-8: ASCII, Latin-1 (accented letters in and
// out of the table), two-byte letters past Latin-1, three-byte (euro, quotes,
// CJK) and four-byte (emoji).
std::string random_utf8(std::mt19937& random, std::size_t characters) {
    static const std::vector<std::uint32_t> common = {
        ' ', 'a', 'z', 'A', 'S', 0xE3, 0xE7, 0xC7, 0xE9, 0xFC, 0xF1, 0xFF, 0xA0, 0x80, 0x9F,
        0x141, 0x17A, 0x20AC, 0x201C, 0x201D, 0x2014, 0x65E5, 0x1F600, 0x2615};
    std::vector<std::uint32_t> cps;
    for (std::size_t i = 0; i < characters; ++i) {
        std::uint32_t cp = common[random() % common.size()];
        if (random() % 5 == 0) {
            cp = random() % 0x10FFFF + 1;
            if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xE9;
        }
        cps.push_back(cp);
    }
    return naive::utf8::encode(cps);
}

class Utf8Kernels : public ::testing::Test {
protected:
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
    static void use(const char* locale) {
        ASSERT_NE(set_ctype_locale(locale), nullptr) << locale;
    }
    static constexpr const char* locales[] = {"C", latin1_locale, turkish_locale};
};

TEST_F(Utf8Kernels, FoldsPortugueseAndKeepsEverythingElse) {
    const struct {
        const char* id;
        const char* text;
        const char* c_locale;
        const char* latin1_locale;
    } cases[] = {
        {"city", "São Paulo", "SAO PAULO", "SAO PAULO"},
        {"euro", "Preço: 10 €", "PRECO: 10 €", "PRECO: 10 €"},
        {"quotes", "“Ação” — fim", "“ACAO” — FIM", "“ACAO” — FIM"},
        {"polish", "Łódź", "ŁODź", "ŁODź"},
        {"cjk", "日本 ação", "日本 ACAO", "日本 ACAO"},
        {"emoji", "café 😀", "CAFE 😀", "CAFE 😀"},
        {"outside-table", "Müller ñ", "MüLLER ñ", "MÜLLER Ñ"},
        {"ascii-run-then-letter", "abcdefghijklmnopqrstuvwxyz ü", "ABCDEFGHIJKLMNOPQRSTUVWXYZ ü",
         "ABCDEFGHIJKLMNOPQRSTUVWXYZ Ü"},
        {"long", "conceição conceição conceição ☕ conceição",
         "CONCEICAO CONCEICAO CONCEICAO ☕ CONCEICAO", "CONCEICAO CONCEICAO CONCEICAO ☕ CONCEICAO"},
        {"empty", "", "", ""},
    };
    for (const auto& c : cases) {
        use("C");
        EXPECT_EQ(fold_utf8(c.text), c.c_locale) << c.id;
        use(latin1_locale);
        EXPECT_EQ(fold_utf8(c.text), c.latin1_locale) << c.id;
    }
}

TEST_F(Utf8Kernels, CutCountsCharacters) {
    const struct {
        const char* id;
        const char* text;
        std::int32_t start, end;
        const char* expected;
    } cases[] = {
        {"latin1", "São Paulo", 1, 3, "São"},
        {"euro", "Preço: 10 €", 8, 11, "10 €"},
        {"emoji", "a😀b☕c", 2, 4, "😀b☕"},
        {"past-end", "ação", 3, 99, "ão"},
        {"start-past-end", "ação", 5, 9, ""},
        {"largest", "ação", 1, 2147483647, "ação"},
        {"long-ascii", "0123456789abcdefghijklmnopqrstuvwxyzçãé", 36, 38, "zçã"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cut_utf8(c.text, c.start, c.end), c.expected) << c.id;
}

// Any Latin-1 text, re-encoded, gives the byte kernel's result re-encoded.
TEST_F(Utf8Kernels, Latin1TextsGiveWhatTheByteKernelsGive) {
    std::mt19937 random(20261222);
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    for (const char* locale : locales) {
        use(locale);
        for (int round = 0; round < 300; ++round) {
            std::string text = round == 0 ? all : std::string(random() % 200, ' ');
            if (round != 0)
                for (char& c : text) c = static_cast<char>(1 + random() % 255);
            std::string bytes(text.size(), '\0');
            bytes.resize(ptbr_udf::fold_accents(text.data(), text.size(), bytes.data()));
            EXPECT_EQ(fold_utf8(naive::utf8::from_latin1(text)), naive::utf8::from_latin1(bytes))
                << locale << " " << shown(text);
            const auto start = static_cast<std::int32_t>(1 + random() % 50);
            const auto end = static_cast<std::int32_t>(start + random() % 200);
            std::string cut(text.size(), '\0');
            cut.resize(ptbr_udf::cut_between(text.data(), text.size(), start, end, cut.data()));
            EXPECT_EQ(cut_utf8(naive::utf8::from_latin1(text), start, end),
                      naive::utf8::from_latin1(cut)) << shown(text) << " " << start << ".." << end;
        }
    }
}

// Any well-formed UTF-8 gives the reference's result, itself well formed.
TEST_F(Utf8Kernels, Utf8TextsMatchTheReference) {
    std::mt19937 random(7);
    for (const char* locale : locales) {
        use(locale);
        for (int round = 0; round < 300; ++round) {
            const std::string text = random_utf8(random, random() % 120);
            const std::string folded = fold_utf8(text);
            EXPECT_EQ(folded, naive::utf8::tirar_acento(text)) << locale << " " << shown(text);
            EXPECT_TRUE(naive::utf8::is_utf8(folded)) << shown(folded);
            const auto start = static_cast<std::int32_t>(1 + random() % 60);
            const auto end = static_cast<std::int32_t>(start + random() % 80);
            EXPECT_EQ(cut_utf8(text, start, end), naive::utf8::mid(text, start, end))
                << shown(text) << " " << start << ".." << end;
        }
    }
}

// The vector path takes the characters beyond ASCII from each chunk's mask
// and may end one past the chunk: each kind of character at every offset of
// texts around the chunk widths, and a lead byte cut off by the text's end.
TEST_F(Utf8Kernels, EveryCharacterAtEveryOffset) {
    const char* const characters[] = {"\xC3\xA3", "\xC3\xBC", "\xC2\xA0", "\xC5\x81",
                                      "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    for (const char* locale : locales) {
        use(locale);
        for (const std::size_t size : {31, 32, 33, 34, 48, 49, 50, 64, 70}) {
            for (const char* c : characters) {
                const std::size_t width = std::strlen(c);
                for (std::size_t at = 0; at + width <= size && !HasFailure(); ++at) {
                    std::string text(size, 'a');
                    for (std::size_t k = 0; k < size; k += 5) text[k] = ' ';
                    text.replace(at, width, c);
                    // A second character a chunk later, and the next one right after it.
                    if (at + 16 + 2 * width <= size) {
                        text.replace(at + 16, width, c);
                        text.replace(at + 16 + width, width, characters[0]);
                    }
                    EXPECT_EQ(fold_utf8(text), naive::utf8::tirar_acento(text)) << locale << " " << shown(text);
                }
            }
            std::string cut_off(size - 1, 'b');
            const std::string expected = fold_utf8(cut_off) + "\xC3";
            EXPECT_EQ(fold_utf8(cut_off + "\xC3"), expected) << locale << " " << size;
        }
    }
}

// Bytes that are not UTF-8 are copied, the characters around them folded,
// and nothing is read past the text.
TEST_F(Utf8Kernels, BrokenUtf8StaysInsideTheText) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"\xC3", "\xC3"},
        {"a\xC3", "A\xC3"},
        {"\xE2\x82", "\xE2\x82"},
        {"\x80\x80\xC3\xA3", "\x80\x80" "A"},
        {"\xFF\xFE\xF0", "\xFF\xFE\xF0"},
        {"\xC3\xC3\xA7", "\xC3" "C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fold_utf8(c.text), c.folded) << shown(std::string(c.text));
        EXPECT_LE(cut_utf8(c.text, 1, 3).size(), std::strlen(c.text));
    }
}

}  // namespace
}  // namespace ptbr_test
