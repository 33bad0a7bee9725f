// A stand-in for Firebird's ib_util.dll, for the Windows tests and benchmark
// only: ptbr_udf.dll imports ib_util_malloc from ib_util.dll, not from the
// program that loads it, so the tests' own allocator (which records sizes,
// fails on demand and hands out guarded blocks) is reached through the hook
// they set. Until then it is malloc, as in Firebird's own. Never install it.
#include <cstdlib>

namespace {

void* plain_malloc(long size) { return std::malloc(static_cast<std::size_t>(size)); }

void* (*allocator)(long) = plain_malloc;

}  // namespace

extern "C" __declspec(dllexport) void* ib_util_malloc(long size) { return allocator(size); }

extern "C" __declspec(dllexport) void set_allocator(void* (*allocate)(long)) {
    allocator = allocate != nullptr ? allocate : plain_malloc;
}
