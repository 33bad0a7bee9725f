// The entry points as the engine calls them, on 40-byte, 4 KiB and 32 KiB
// texts, beside str (one allocation and a copy: the floor every text result
// pays) and a bare memcpy of the same bytes.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "portuguese_text.h"
#include "text_kernels.h"
#include "ptbr_udf.h"

namespace {

// Loads the module on the first call and hands out the same handle after that. Nothing closes it,
// so function pointers taken from it stay good for the whole run. RTLD_NOW resolves the module's
// symbols here, so a missing one aborts at load and not inside a timed loop.
void* module() {
    static void* handle = [] {
        void* h = dlopen(PTBR_UDF_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        if (h == nullptr) std::abort();
        return h;
    }();
    return handle;
}

// dlsym looks at the name only, so Function must be the type the header declares for that name; a
// wrong one would still compile and call with the wrong arguments.
template <typename Function>
Function entry(const char* name) {
    void* symbol = dlsym(module(), name);
    if (symbol == nullptr) std::abort();
    return reinterpret_cast<Function>(symbol);
}

// The engine frees each FREE_IT block after the call; ib_util_malloc is malloc.
void text_function(benchmark::State& state, const char* name) {
    // Each name is called through str's type, so only entry points that take one text and return a
    // char* may be registered with this function.
    const auto function = entry<decltype(&::str)>(name);
    const std::string text = ptbr_bench::portuguese_text(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        char* result = function(text.c_str());
        benchmark::DoNotOptimize(result);
        // The free counts in the measured time; without it each pass would leak its block.
        std::free(result);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void mid_function(benchmark::State& state) {
    const auto mid = entry<decltype(&::mid)>("mid");
    const std::string text = ptbr_bench::portuguese_text(static_cast<std::size_t>(state.range(0)));
    const std::int16_t start = 1;
    // Positions are 16 bits wide: for the 32768-byte text the end stops at 32767, one byte short,
    // where a bare cast would give -32768.
    const auto end = static_cast<std::int16_t>(std::min<std::size_t>(text.size(), 32767));
    for (auto _ : state) {
        char* result = mid(text.c_str(), &start, &end);
        benchmark::DoNotOptimize(result);
        std::free(result);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void bare_memcpy(benchmark::State& state) {
    const std::string text = ptbr_bench::portuguese_text(static_cast<std::size_t>(state.range(0)));
    std::string out(text.size() + 1, '\0');
    for (auto _ : state) {
        std::memcpy(out.data(), text.c_str(), text.size() + 1);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void val_function(benchmark::State& state) {
    const auto val = entry<decltype(&::val)>("val");
    double x = -2.75;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(val(&x));
    }
    state.SetBytesProcessed(state.iterations() * 8);
}

void formatar_valor_function(benchmark::State& state) {
    const auto formatar_valor = entry<decltype(&::formatar_valor)>("formatar_valor");
    const std::int32_t factor = 100;
    for (auto _ : state) {
        // formatar_valor leaves its result in the caller's number, so x starts again from
        // 1234.5678 on each pass; set once outside the loop, it would hold the earlier result from
        // the second pass on.
        double x = 1234.5678;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(formatar_valor(&x, &factor));
    }
    state.SetBytesProcessed(state.iterations() * 8);
}

// The kernels alone, on the same text in ISO 8859-1 and in UTF-8 (the UDR
// edition's UTF8 declarations): items are the text's characters, so the two
// throughputs compare as they should.
using Kernel = std::size_t (*)(const char*, std::size_t, char*);

std::size_t fold(const char* t, std::size_t n, char* o) { return ptbr_udf::fold_accents(t, n, o); }
std::size_t fold_utf8(const char* t, std::size_t n, char* o) {
    return ptbr_udf::fold_accents_utf8(t, n, o);
}
// collapse_spaces gets only what follows the leading spaces: "  Rua   das" has a lead of 2 and
// passes on the 9 bytes from the R.
std::size_t trim(const char* t, std::size_t n, char* o) {
    const std::size_t lead = ptbr_udf::count_leading_spaces(t, n);
    return ptbr_udf::collapse_spaces(t + lead, n - lead, o);
}

void kernel(benchmark::State& state, Kernel k, bool utf8) {
    const std::string latin1 = ptbr_bench::portuguese_text(static_cast<std::size_t>(state.range(0)));
    const std::string text = utf8 ? ptbr_bench::as_utf8(latin1) : latin1;
    // Two output bytes per input byte is the room the fuzz target gives fold_accents_utf8; the
    // other kernels are fuzzed with one.
    std::string out(2 * text.size(), '\0');
    for (auto _ : state) {
        benchmark::DoNotOptimize(k(text.data(), text.size(), out.data()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// mid of the second half of the text's characters: the UTF-8 kernel has to
// count its way there and to the end.
void mid_kernel(benchmark::State& state, bool utf8) {
    const auto size = static_cast<std::size_t>(state.range(0));
    const std::string latin1 = ptbr_bench::portuguese_text(size);
    const std::string text = utf8 ? ptbr_bench::as_utf8(latin1) : latin1;
    // For 40 characters the cut is asked for from position 20 to 40, counted in characters in both
    // encodings.
    const auto half = static_cast<std::int32_t>(size / 2);
    const auto k = utf8 ? ptbr_udf::cut_between_utf8 : ptbr_udf::cut_between;
    std::string out(text.size(), '\0');
    for (auto _ : state) {
        benchmark::DoNotOptimize(k(text.data(), text.size(), half, 2 * half, out.data()));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Starts without an arrow because each use writes it: ->TEXT_SIZES becomes
// ->Arg(40)->Arg(4096)->Arg(32768).
#define TEXT_SIZES Arg(40)->Arg(4096)->Arg(32768)

BENCHMARK(bare_memcpy)->TEXT_SIZES;
// The bare str is only the label in the report; the quoted one is the symbol looked up.
BENCHMARK_CAPTURE(text_function, str, "str")->TEXT_SIZES;
BENCHMARK_CAPTURE(text_function, tirar_acento, "tirar_acento")->TEXT_SIZES;
BENCHMARK_CAPTURE(text_function, trim_all, "trim_all")->TEXT_SIZES;
BENCHMARK(mid_function)->TEXT_SIZES;
BENCHMARK_CAPTURE(text_function, lower_case, "lower_case")->TEXT_SIZES;
BENCHMARK(val_function);
BENCHMARK_CAPTURE(kernel, tirar_acento_latin1, fold, false)->Arg(40)->Arg(4096);
BENCHMARK_CAPTURE(kernel, tirar_acento_utf8, fold_utf8, true)->Arg(40)->Arg(4096);
BENCHMARK_CAPTURE(mid_kernel, mid_latin1, false)->Arg(40)->Arg(4096);
BENCHMARK_CAPTURE(mid_kernel, mid_utf8, true)->Arg(40)->Arg(4096);
BENCHMARK_CAPTURE(kernel, trim_all_latin1, trim, false)->Arg(40)->Arg(4096);
// The same byte kernel serves both encodings: it acts on ASCII bytes, and every byte of a
// multi-byte UTF-8 character is 0x80 or above.
BENCHMARK_CAPTURE(kernel, trim_all_utf8, trim, true)->Arg(40)->Arg(4096);
BENCHMARK_CAPTURE(kernel, lower_case_latin1, ptbr_udf::lower_ascii, false)->Arg(40)->Arg(4096);
BENCHMARK_CAPTURE(kernel, lower_case_utf8, ptbr_udf::lower_ascii, true)->Arg(40)->Arg(4096);
BENCHMARK(formatar_valor_function);

}  // namespace

// Defines main, so it has to stay outside the unnamed namespace.
BENCHMARK_MAIN();
