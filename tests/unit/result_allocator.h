// The test executable's own ib_util_malloc. Being defined in the executable,
// it takes precedence over the one in libib_util.so for the module loaded
// into the test, just as the engine's would. It records every requested size,
// fails on demand, and hands out each block right before a page with no
// access, so a write past the requested size faults.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "guarded_memory.h"

namespace ptbr_test {

class ResultAllocator {
public:
    static ResultAllocator& instance();

    void* allocate(long size);

    // Forgets what was recorded and frees every block handed out.
    void reset();
    // The next `count` requests get no block.
    void fail_next(int count) { failures_left_ = count; }
    // Plain heap blocks instead, for tests that make a great many calls.
    void use_guard_pages(bool on) { guarded_ = on; }

    const std::vector<long>& requested_sizes() const { return requested_; }

private:
    std::vector<long> requested_;
    std::vector<std::unique_ptr<GuardedBytes>> blocks_;
    std::vector<std::unique_ptr<char[]>> heap_blocks_;
    int failures_left_ = 0;
    bool guarded_ = true;
};

}  // namespace ptbr_test
