// A stand-in for Firebird's libib_util.so, for cross builds only: Debian
// ships that library for its own processor alone, and the module is linked
// with -z defs, so every symbol it uses must come from a library. On a real
// server Firebird's own libib_util.so, whose ib_util_malloc is malloc too,
// takes its place under the same name. Never install this one.
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) void* ib_util_malloc(long size) {
    return std::malloc(static_cast<std::size_t>(size));
}
