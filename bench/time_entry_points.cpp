// Time per call of each entry point, as the engine calls it, on the texts of
// the benchmark (40 bytes, 4 KiB, 32 KiB): a plain timing loop built for
// every system from this one source, so that a build without Google
// Benchmark (the Windows one, whose Debian cross compiler has no copy of it)
// can be set beside the Linux build's figures. Each figure is the best of
// several rounds: on a shared machine, noise only ever adds time.
//
//   time_entry_points [rounds]     prints: function bytes ns_per_call
//
// The floor_ rows time the C library alone (strlen, malloc and free, memcpy
// of the same bytes), which the module's time on each system includes.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "portuguese_text.h"
#include "udf_module.h"

namespace {

using Clock = std::chrono::steady_clock;

// The fewest nanoseconds per call over the rounds, each round long enough
// (about 2 ms) for the clock's resolution not to matter.
template <typename Call>
double best_ns_per_call(int rounds, Call call) {
    long batch = 1;
    for (;;) {
        const auto start = Clock::now();
        for (long i = 0; i < batch; ++i) call();
        if (Clock::now() - start > std::chrono::milliseconds(2)) break;
        batch *= 2;
    }
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        const auto start = Clock::now();
        for (long i = 0; i < batch; ++i) call();
        const std::chrono::duration<double, std::nano> took = Clock::now() - start;
        if (took.count() / static_cast<double>(batch) < best)
            best = took.count() / static_cast<double>(batch);
    }
    return best;
}

// A result the compiler must assume is read.
volatile std::uintptr_t sink;

// The engine frees each FREE_IT block after the call; ib_util_malloc is malloc.
void consume(char* result) {
    sink = reinterpret_cast<std::uintptr_t>(result);
    std::free(result);
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    const auto& udf = ptbr_test::UdfModule::get();
    const struct {
        const char* name;
        ptbr_test::UdfModule::Text function;
    } texts[] = {
        {"str", udf.str},
        {"tirar_acento", udf.tirar_acento},
        {"trim_all", udf.trim_all},
        {"lower_case", udf.lower_case},
    };
    std::printf("%-14s %6s %12s\n", "function", "bytes", "ns_per_call");
    for (const std::size_t size : {40, 4096, 32768}) {
        const std::string text = ptbr_bench::portuguese_text(size);
        for (const auto& t : texts) {
            const double ns = best_ns_per_call(rounds, [&] { consume(t.function(text.c_str())); });
            std::printf("%-14s %6zu %12.1f\n", t.name, size, ns);
        }
        // What every text result pays the C library on this system: the
        // text's length, a block of its size and the copy into it.
        const char* volatile bytes = text.c_str();
        std::printf("%-14s %6zu %12.1f\n", "floor_strlen", size,
                    best_ns_per_call(rounds, [&] { sink = std::strlen(bytes); }));
        std::printf("%-14s %6zu %12.1f\n", "floor_malloc", size,
                    best_ns_per_call(rounds, [&] { consume(static_cast<char*>(std::malloc(size + 1))); }));
        std::string copy(size + 1, '\0');
        std::printf("%-14s %6zu %12.1f\n", "floor_memcpy", size, best_ns_per_call(rounds, [&] {
                        std::memcpy(copy.data(), bytes, size + 1);
                        sink = static_cast<unsigned char>(copy[size / 2]);
                    }));
        const std::int16_t start = 1;
        const auto end = static_cast<std::int16_t>(size < 32767 ? size : 32767);
        const double ns = best_ns_per_call(rounds, [&] { consume(udf.mid(text.c_str(), &start, &end)); });
        std::printf("%-14s %6zu %12.1f\n", "mid", size, ns);
    }
    const std::int32_t factor = 100;
    volatile double number = -1234.5678;
    const double val_ns = best_ns_per_call(rounds, [&] {
        const double x = number;
        number = udf.val(&x);
        number = -1234.5678;
    });
    std::printf("%-14s %6d %12.1f\n", "val", 8, val_ns);
    const double formatar_ns = best_ns_per_call(rounds, [&] {
        double x = number;
        sink = static_cast<std::uintptr_t>(udf.formatar_valor(&x, &factor));
    });
    std::printf("%-14s %6d %12.1f\n", "formatar_valor", 8, formatar_ns);
    return 0;
}
