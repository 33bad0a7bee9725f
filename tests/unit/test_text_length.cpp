// text_length, which the entry points take a text's length from, against
// strlen: at every alignment, with the NUL as the last byte before a page with
// no access (a read into that page faults), with NULs in the bytes before the
// text (a scan that counted them would stop early) and with other bytes after
// its NUL (a scan that missed the NUL would run on).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "guarded_memory.h"
#include "text_kernels.h"

namespace ptbr_test {
namespace {

TEST(TextLength, EndsAtTheNulRightBeforeAPageWithNoAccess) {
    std::vector<std::size_t> lengths = {4095, 4096, 4097, 32766, 32767};
    for (std::size_t n = 0; n <= 80; ++n) lengths.push_back(n);
    for (const std::size_t n : lengths) {
        GuardedBytes bytes(n + 1);
        std::memset(bytes.data(), '\xE3', n);
        bytes.data()[n] = '\0';
        EXPECT_EQ(ptbr_udf::text_length(bytes.data()), n) << n;
    }
}

TEST(TextLength, CountsFromTheTextAndStopsAtItsNul) {
    alignas(16) char block[96];
    for (std::size_t offset = 0; offset < 16; ++offset) {
        for (std::size_t n = 0; n <= 48; ++n) {
            // NULs before the text, other bytes after its NUL.
            std::memset(block, '\0', offset);
            std::memset(block + offset, 'a', n);
            block[offset + n] = '\0';
            std::memset(block + offset + n + 1, 'b', sizeof block - offset - n - 2);
            block[sizeof block - 1] = '\0';
            EXPECT_EQ(ptbr_udf::text_length(block + offset), std::strlen(block + offset))
                << "offset " << offset << ", length " << n;
            EXPECT_EQ(ptbr_udf::text_length(block + offset), n) << "offset " << offset << ", length " << n;
        }
    }
}

}  // namespace
}  // namespace ptbr_test
