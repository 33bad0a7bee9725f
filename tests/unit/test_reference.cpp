// The text functions against the naive reference on many texts: every pair of
// bytes, and random texts rich in spaces and accented letters.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "call.h"
#include "naive_reference.h"
#include "result_allocator.h"

namespace ptbr_test {
namespace {

// Bytes that matter most to the functions, and every other byte now and then.
std::string random_text(std::mt19937& random, std::size_t size) {
    static const char common[] = "   aAzZ\xE3\xC7\xE9\xFC\t\xA0";
    std::string text(size, ' ');
    for (char& c : text)
        c = random() % 4 ? common[random() % (sizeof common - 1)]
                         : static_cast<char>(1 + random() % 255);
    return text;
}

class AgainstReference : public ::testing::Test {
protected:
    void TearDown() override { ResultAllocator::instance().reset(); }

    static void check_all(const std::string& text, std::int16_t start, std::int16_t end) {
        const auto& udf = UdfModule::get();
        EXPECT_EQ(call(udf.str, text), naive::str(text)) << shown(text);
        EXPECT_EQ(call(udf.tirar_acento, text), naive::tirar_acento(text)) << shown(text);
        EXPECT_EQ(call(udf.trim_all, text), naive::trim_all(text)) << shown(text);
        EXPECT_EQ(call(udf.lower_case, text), naive::lower_case(text)) << shown(text);
        EXPECT_EQ(call_mid(text, start, end), naive::mid(text, start, end))
            << shown(text) << " " << start << ".." << end;
    }
};

// Texts of two bytes still end right before a page with no access; the
// results go to plain heap blocks, which keeps 300 000 calls quick.
TEST_F(AgainstReference, EveryPairOfBytes) {
    const auto& udf = UdfModule::get();
    GuardedBytes text(3);
    char* t = text.data();
    for (int a = 1; a < 256; ++a) {
        ResultAllocator::instance().reset();
        ResultAllocator::instance().use_guard_pages(false);
        for (int b = 1; b < 256; ++b) {
            t[0] = static_cast<char>(a);
            t[1] = static_cast<char>(b);
            t[2] = '\0';
            const std::string s(t, 2);
            const auto start = static_cast<std::int16_t>(1 + (a + b) % 3);
            const auto end = static_cast<std::int16_t>(a % 4);
            ASSERT_EQ(read_result(udf.str(t)), naive::str(s)) << shown(s);
            ASSERT_EQ(read_result(udf.tirar_acento(t)), naive::tirar_acento(s)) << shown(s);
            ASSERT_EQ(read_result(udf.trim_all(t)), naive::trim_all(s)) << shown(s);
            ASSERT_EQ(read_result(udf.lower_case(t)), naive::lower_case(s)) << shown(s);
            ASSERT_EQ(read_result(udf.mid(t, &start, &end)), naive::mid(s, start, end))
                << shown(s) << " " << start << ".." << end;
        }
    }
}

// The vector paths work sixteen bytes at a time: every byte value in every
// lane of the first chunks, and next to runs of spaces that cross lanes.
TEST_F(AgainstReference, EveryByteInEveryLaneOfLongTexts) {
    std::string base;
    while (base.size() < 70) base += "a  b   c\xE3 d  \xC7";
    base.resize(70);
    for (std::size_t at = 0; at < 40; ++at) {
        ResultAllocator::instance().reset();
        ResultAllocator::instance().use_guard_pages(false);
        for (int b = 1; b < 256; ++b) {
            std::string text = base;
            text[at] = static_cast<char>(b);
            check_all(text, static_cast<std::int16_t>(1 + at), static_cast<std::int16_t>(60));
            if (HasFailure()) return;
        }
    }
}

// The vector paths take sixteen or thirty-two bytes at a time and finish
// with a shorter or an overlapping step: every length up to a few chunks,
// with the last bytes (spaces, capitals, accented letters) changed in turn.
TEST_F(AgainstReference, EveryLengthAroundTheVectorWidths) {
    const std::string fill = "Rua  das   Flores, S\xE3o Paulo A\xC7\xC3O  ";
    const char endings[][3] = {"  ", " a", "a ", "AZ", "\xE3 ", " \xC7", "\xFC\xF1"};
    for (std::size_t n = 0; n <= 100 && !HasFailure(); ++n) {
        ResultAllocator::instance().reset();
        std::string base;
        while (base.size() < n) base += fill;
        base.resize(n);
        for (const char* ending : endings) {
            std::string text = base;
            for (std::size_t k = 0; k < 2 && k < n; ++k) text[n - 1 - k] = ending[1 - k];
            check_all(text, 1, static_cast<std::int16_t>(n));
        }
    }
}

TEST_F(AgainstReference, RandomTexts) {
    std::mt19937 random(42);
    for (int round = 0; round < 2000 && !HasFailure(); ++round) {
        const std::string text = random_text(random, random() % (round % 10 ? 80 : 5000));
        const auto start = static_cast<std::int16_t>(static_cast<int>(random() % 6000) - 100);
        const auto end = static_cast<std::int16_t>(static_cast<int>(random() % 6000) - 100);
        check_all(text, start, end);
        if (round % 50 == 0) ResultAllocator::instance().reset();
    }
}

}  // namespace
}  // namespace ptbr_test
