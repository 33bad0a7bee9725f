#include <cstdlib>

// Exactly the bytes asked for, from malloc: AddressSanitizer then catches a
// write past the block the engine would hand over.
extern "C" void* ib_util_malloc(long size) { return std::malloc(static_cast<std::size_t>(size)); }
