// What every entry point owes the engine: the null rules, one result block of
// the right size from ib_util_malloc, nothing written when no block comes, no
// byte read past an argument's NUL or written to an argument.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "call.h"
#include "naive_reference.h"
#include "result_allocator.h"

namespace ptbr_test {
namespace {

using Call = std::function<const char*(const char*)>;

struct Entry {
    const char* name;
    Call call;
};

const char* mid_2_4(const char* text) {
    const std::int16_t start = 2, end = 4;
    return UdfModule::get().mid(text, &start, &end);
}

const char* mid_wrong(const char* text) {
    const std::int16_t start = 0, end = 4;
    return UdfModule::get().mid(text, &start, &end);
}

std::vector<Entry> text_entries() {
    const auto& udf = UdfModule::get();
    return {{"str", udf.str},
            {"tirar_acento", udf.tirar_acento},
            {"trim_all", udf.trim_all},
            {"mid", mid_2_4},
            {"lower_case", udf.lower_case}};
}

class HostContract : public ::testing::Test {
protected:
    void SetUp() override { allocator().reset(); }
    void TearDown() override { allocator().reset(); }
    static ResultAllocator& allocator() { return ResultAllocator::instance(); }
};

TEST_F(HostContract, NullTextGivesNullAndAllocatesNothing) {
    for (const auto& e : text_entries()) {
        if (std::string(e.name) == "str") continue;
        allocator().reset();
        EXPECT_EQ(e.call(nullptr), nullptr) << e.name;
        EXPECT_TRUE(allocator().requested_sizes().empty()) << e.name;
    }
    allocator().reset();
    EXPECT_EQ(mid_wrong(nullptr), nullptr);
    EXPECT_TRUE(allocator().requested_sizes().empty());
}

TEST_F(HostContract, EachResultIsOneBlockOfTheDocumentedSize) {
    struct SizeCase {
        const char* id;
        Call call;
        Input text;
        long size;
    };
    const auto& udf = UdfModule::get();
    const SizeCase cases[] = {
        {"str-null", udf.str, std::nullopt, 1},
        {"str", udf.str, "abc", 4},
        {"str-empty", udf.str, "", 1},
        {"tirar_acento", udf.tirar_acento, "S\xE3o", 4},
        {"tirar_acento-empty", udf.tirar_acento, "", 1},
        // After the leading spaces, whatever the inner runs save.
        {"trim_all", udf.trim_all, "   ab  c ", 7},
        {"trim_all-spaces-only", udf.trim_all, "   ", 1},
        {"mid-full-length", mid_2_4, "abcdefgh", 9},
        {"mid-error-text", mid_wrong, "abcdefgh", 14},
        {"mid-empty", mid_2_4, "", 1},
        {"lower_case", udf.lower_case, "ABC", 4},
        {"lower_case-empty", udf.lower_case, "", 1},
    };
    for (const auto& c : cases) {
        allocator().reset();
        if (c.text) {
            GuardedText text(*c.text);
            c.call(text.c_str());
        } else {
            c.call(nullptr);
        }
        EXPECT_EQ(allocator().requested_sizes(), std::vector<long>{c.size}) << c.id;
    }
}

TEST_F(HostContract, NoBlockGivesNullResult) {
    auto entries = text_entries();
    entries.push_back({"mid-error-text", mid_wrong});
    for (const auto& e : entries) {
        GuardedText text("  Jo\xE3o  da Silva ");
        allocator().fail_next(1);
        EXPECT_EQ(e.call(text.c_str()), nullptr) << e.name;
    }
    allocator().fail_next(1);
    EXPECT_EQ(UdfModule::get().str(nullptr), nullptr);
}

TEST_F(HostContract, EveryCallGetsItsOwnNewBlock) {
    for (const auto& e : text_entries()) {
        GuardedText text("abcdef");
        const char* first = e.call(text.c_str());
        const char* second = e.call(text.c_str());
        ASSERT_NE(first, nullptr) << e.name;
        ASSERT_NE(second, nullptr) << e.name;
        EXPECT_NE(first, second) << e.name;
        EXPECT_NE(first, text.c_str()) << e.name;
        EXPECT_STREQ(first, second) << e.name;
    }
}

// The longest text the engine passes to a CSTRING(32767) parameter, read from
// pages that end at its NUL and are read-only: an over-read or a write to the
// argument faults. Results land in blocks that end at a page with no access.
TEST_F(HostContract, LongestTextsStayInsideTheirMemory) {
    std::string text;
    while (text.size() < 32765) text += "  Jo\xE3o   Ara\xFAjo, ";
    text.resize(32765);
    const std::int16_t start = 1, end = 32767;
    const auto& udf = UdfModule::get();
    GuardedText guarded(text);
    EXPECT_EQ(call(udf.str, text), naive::str(text));
    EXPECT_EQ(call(udf.tirar_acento, text), naive::tirar_acento(text));
    EXPECT_EQ(call(udf.trim_all, text), naive::trim_all(text));
    EXPECT_EQ(call(udf.lower_case, text), naive::lower_case(text));
    EXPECT_EQ(read_result(udf.mid(guarded.c_str(), &start, &end)), text);
}

TEST_F(HostContract, EmptyTextGivesOneByteBlockWithItsNul) {
    for (const auto& e : text_entries()) {
        allocator().reset();
        GuardedText text("");
        const char* result = e.call(text.c_str());
        ASSERT_NE(result, nullptr) << e.name;
        EXPECT_EQ(result[0], '\0') << e.name;
        EXPECT_EQ(allocator().requested_sizes(), std::vector<long>{1}) << e.name;
    }
}

}  // namespace
}  // namespace ptbr_test
