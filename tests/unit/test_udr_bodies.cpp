// The UDR edition's routines on messages laid out as the engine lays them out
// for a declaration, with the result's last byte right before a page with no
// access: a routine that writes one byte past its result faults here instead
// of corrupting the engine's memory. Declarations the install scripts never
// make are here too (CHAR texts, results no longer than the text), since a DBA
// may write them by hand and the engine accepts them.
#include <gtest/gtest.h>

#include <firebird/Interface.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bodies.h"
#include "guarded_memory.h"
#include "test_locales.h"

extern "C" Firebird::IMaster* ISC_EXPORT fb_get_master_interface();

namespace ptbr_test {
namespace {

using ptbr_udr::Field;
using ptbr_udr::Layout;

constexpr unsigned char_bytes_utf8 = ptbr_udr::utf8_bytes_per_character;

// A declaration's text parameter and result: CHAR or VARCHAR, a charset and a
// length in bytes (a UTF8 CHAR(n) or VARCHAR(n) holds 4 n).
struct Declared {
    unsigned type;
    unsigned charset;
    unsigned length;
};

constexpr Declared varchar_utf8(unsigned characters) {
    return {ptbr_udr::varying_text, ptbr_udr::utf8, characters * char_bytes_utf8};
}
constexpr Declared char_utf8(unsigned characters) {
    return {ptbr_udr::fixed_text, ptbr_udr::utf8, characters * char_bytes_utf8};
}

// The input message: the null flags first, then the text, then the positions.
// The output message: its null flag, then the VARCHAR result, whose last byte
// is the last one before the guard page.
class Messages {
public:
    Messages(Declared text, const std::optional<std::string>& value, unsigned result_length,
             std::vector<std::int32_t> positions = {})
        : in_(in_size(text, positions.size())), out_(4 + result_length) {
        layout_.in[0] = {8, 0, text.type, text.length, text.charset};
        unsigned at = 8 + text.length + (text.type == ptbr_udr::varying_text ? 2 : 0);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            at = (at + 3) / 4 * 4;
            layout_.in[i + 1] = {at, static_cast<unsigned>(2 * (i + 1)), ptbr_udr::long_integer,
                                 4, 0};
            std::memcpy(in_.data() + at, &positions[i], 4);
            at += 4;
        }
        layout_.out = {2, 0, ptbr_udr::varying_text, result_length, text.charset};

        std::memset(in_.data(), 0, 8);
        const std::int16_t null_flag = value ? 0 : -1;
        std::memcpy(in_.data(), &null_flag, 2);
        char* data = in_.data() + 8;
        if (text.type == ptbr_udr::varying_text) {
            const auto n = static_cast<std::uint16_t>(value ? value->size() : 0);
            std::memcpy(data, &n, 2);
            data += 2;
        }
        // A CHAR arrives padded with spaces to its length in bytes.
        std::memset(data, text.type == ptbr_udr::fixed_text ? ' ' : 0, text.length);
        if (value) std::memcpy(data, value->data(), value->size());
        in_.make_read_only();
        std::memset(out_.data(), '#', out_.size());
    }

    const Layout& layout() const { return layout_; }
    const unsigned char* in() { return reinterpret_cast<const unsigned char*>(in_.data()); }
    unsigned char* out() { return reinterpret_cast<unsigned char*>(out_.data()); }

    std::optional<std::string> result() {
        std::int16_t null_flag;
        std::memcpy(&null_flag, out_.data(), 2);
        if (null_flag != 0) return std::nullopt;
        std::uint16_t n;
        std::memcpy(&n, out_.data() + 2, 2);
        return std::string(out_.data() + 4, n);
    }
    // Nothing of the result was touched.
    bool result_untouched() {
        for (std::size_t i = 0; i < out_.size(); ++i)
            if (out_.data()[i] != '#') return false;
        return true;
    }

private:
    static std::size_t in_size(Declared text, std::size_t positions) {
        return 8 + text.length + 2 + 4 * positions + 4;
    }
    GuardedBytes in_;
    GuardedBytes out_;
    Layout layout_{};
};

// A status for the routines to raise their errors into, as the engine's.
class Status {
public:
    Status() : status_(fb_get_master_interface()->getStatus()), wrapper_(status_) {}
    ~Status() { status_->dispose(); }
    ptbr_udr::Status* get() { return &wrapper_; }

private:
    Firebird::IStatus* status_;
    ptbr_udr::Status wrapper_;
};

// Runs a body; an error it raises comes back as its text.
template <typename Body>
std::optional<std::string> run(Messages& messages, std::string* error = nullptr) {
    Status status;
    try {
        Body::execute(status.get(), messages.layout(), messages.in(), messages.out());
    } catch (const Firebird::FbException& e) {
        char text[512] = {};
        fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text - 1,
                                                                    e.getStatus());
        if (error) *error = text;
        return std::nullopt;
    }
    return messages.result();
}

std::string repeated(const std::string& piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

const std::string dotted_capital_i_utf8 = "\xC3\x9D";  // what Turkish toupper('i') is, 0xDD

class TurkishLocale : public ::testing::Test {
protected:
    void SetUp() override {
        if (!set_ctype_locale(turkish_locale))
            GTEST_SKIP() << turkish_locale << " is missing (" << test_locale_origin << ")";
    }
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

// A UTF8 CHAR(8000) of 'i' arrives as 32 000 bytes, 24 000 of them padding;
// folded with the padding, it would need 40 000.
TEST_F(TurkishLocale, FoldOfCharTextReadsItsCharactersOnly) {
    Messages m(char_utf8(8000), std::string(8000, 'i'), 8000 * char_bytes_utf8);
    EXPECT_EQ(run<ptbr_udr::TirarAcento>(m), repeated(dotted_capital_i_utf8, 8000));
}

// Where the fold would not fit, nothing is written and the statement fails.
TEST_F(TurkishLocale, FoldThatWouldNotFitIsRefusedBeforeWriting) {
    struct Case {
        std::string text;
        unsigned result_length;
        bool fits;
    };
    const Case cases[] = {
        {std::string(100, 'i'), 200, true},
        {std::string(100, 'i'), 199, false},
        {std::string(100, 'a'), 100, true},           // counted: 'A' is one byte
        {"i\xE2\x82\xAC", 5, true},                   // 'i' and the euro sign: 2 + 3 bytes
        {"i\xE2\x82\xAC", 4, false},
        {repeated("\xC3\xA7", 50), 100, true},         // ç gives C, one byte
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " into " + std::to_string(c.result_length));
        Messages m({ptbr_udr::varying_text, ptbr_udr::utf8, c.result_length}, c.text,
                   c.result_length);
        std::string error;
        const auto result = run<ptbr_udr::TirarAcento>(m, &error);
        if (c.fits) {
            ASSERT_TRUE(result.has_value()) << error;
        } else {
            EXPECT_FALSE(result.has_value());
            EXPECT_NE(error.find("tirar_acento: the result may need"), std::string::npos) << error;
            EXPECT_TRUE(m.result_untouched());
        }
    }
}

// A result declared shorter than the text (by hand: the module refuses it at
// declaration time, but the check holds whatever the layout says).
TEST(UdrBodies, EveryTextFunctionRefusesAResultShorterThanItsText) {
    const std::string text = "  Jo\xC3\xA3o  da   Silva  ";
    const auto shorter = static_cast<unsigned>(text.size() - 1);
    const Declared declared{ptbr_udr::varying_text, ptbr_udr::utf8, 100};
    std::string error;
    {
        Messages m(declared, text, shorter);
        EXPECT_FALSE(run<ptbr_udr::Str>(m, &error));
        EXPECT_TRUE(m.result_untouched()) << error;
    }
    {
        Messages m(declared, text, shorter);
        EXPECT_FALSE(run<ptbr_udr::TrimAll>(m, &error));
        EXPECT_TRUE(m.result_untouched()) << error;
    }
    {
        Messages m(declared, text, shorter);
        EXPECT_FALSE(run<ptbr_udr::LowerCase>(m, &error));
        EXPECT_TRUE(m.result_untouched()) << error;
    }
    {
        Messages m(declared, text, shorter, {1, 100});
        EXPECT_FALSE(run<ptbr_udr::Mid>(m, &error));
        EXPECT_TRUE(m.result_untouched()) << error;
    }
    {
        Messages m(declared, text, 12, {0, 3});  // "incorrect !!!" is 13 bytes
        EXPECT_FALSE(run<ptbr_udr::Mid>(m, &error));
        EXPECT_TRUE(m.result_untouched()) << error;
    }
}

// A CHAR in UTF8 is its declared characters, its own padding to them
// included; a CHAR in a single-byte charset is all its bytes.
TEST(UdrBodies, CharTextsAreTheirDeclaredCharacters) {
    const std::string cao = "\xC3\xA7\xC3\xA3o";  // 'ção'
    {
        Messages m(char_utf8(3), std::string("abc"), 3 * char_bytes_utf8);
        EXPECT_EQ(run<ptbr_udr::Str>(m), "abc");
    }
    {
        Messages m(char_utf8(5), std::string("ab"), 5 * char_bytes_utf8);
        EXPECT_EQ(run<ptbr_udr::Str>(m), "ab   ");
    }
    {
        Messages m(char_utf8(3), cao, 3 * char_bytes_utf8, {2, 5});
        EXPECT_EQ(run<ptbr_udr::Mid>(m), "\xC3\xA3o");
    }
    {
        Messages m(char_utf8(4), cao, 4 * char_bytes_utf8);
        EXPECT_EQ(run<ptbr_udr::TirarAcento>(m), "CAO ");
    }
    {
        Messages m(char_utf8(4), std::string(" a  "), 4 * char_bytes_utf8);
        EXPECT_EQ(run<ptbr_udr::TrimAll>(m), "a");
    }
    {
        Messages m({ptbr_udr::fixed_text, ptbr_udr::iso8859_1, 5}, std::string("ab"), 5);
        EXPECT_EQ(run<ptbr_udr::Str>(m), "ab   ");
    }
}

TEST(UdrBodies, NullTextGivesNullButStrGivesEmpty) {
    Messages folded(varchar_utf8(10), std::nullopt, 40);
    EXPECT_EQ(run<ptbr_udr::TirarAcento>(folded), std::nullopt);
    Messages copied(varchar_utf8(10), std::nullopt, 40);
    EXPECT_EQ(run<ptbr_udr::Str>(copied), "");
}

}  // namespace
}  // namespace ptbr_test
