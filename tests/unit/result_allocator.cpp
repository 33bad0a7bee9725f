#include "result_allocator.h"

namespace ptbr_test {

ResultAllocator& ResultAllocator::instance() {
    static ResultAllocator allocator;
    return allocator;
}

void* ResultAllocator::allocate(long size) {
    requested_.push_back(size);
    if (failures_left_ > 0) {
        --failures_left_;
        return nullptr;
    }
    const auto bytes = static_cast<std::size_t>(size);
    char* block;
    if (guarded_) {
        blocks_.push_back(std::make_unique<GuardedBytes>(bytes));
        block = blocks_.back()->data();
    } else {
        heap_blocks_.push_back(std::make_unique<char[]>(bytes));
        block = heap_blocks_.back().get();
    }
    // Garbage, not zeros: a missing NUL must show.
    std::memset(block, 0x5A, bytes);
    return block;
}

void ResultAllocator::reset() {
    requested_.clear();
    blocks_.clear();
    heap_blocks_.clear();
    failures_left_ = 0;
    guarded_ = true;
}

}  // namespace ptbr_test

extern "C" __attribute__((visibility("default"))) void* ib_util_malloc(long size) {
    return ptbr_test::ResultAllocator::instance().allocate(size);
}

#if defined(_WIN32)
// On Windows the module takes ib_util_malloc from ib_util.dll, not from the
// program: the tests' own ib_util.dll (cross/ib_util_forwarding.cpp) sends
// each call on to the function above once it is set, before any test runs.
extern "C" __declspec(dllimport) void set_allocator(void* (*allocate)(long));

namespace {
[[maybe_unused]] const bool allocator_set = (set_allocator(ib_util_malloc), true);
}  // namespace
#endif
