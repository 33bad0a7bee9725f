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
#include "ptbr_udf.h"

namespace {

void* module() {
    static void* handle = [] {
        void* h = dlopen(PTBR_UDF_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        if (h == nullptr) std::abort();
        return h;
    }();
    return handle;
}

template <typename Function>
Function entry(const char* name) {
    void* symbol = dlsym(module(), name);
    if (symbol == nullptr) std::abort();
    return reinterpret_cast<Function>(symbol);
}

// The engine frees each FREE_IT block after the call; ib_util_malloc is malloc.
void text_function(benchmark::State& state, const char* name) {
    const auto function = entry<decltype(&::str)>(name);
    const std::string text = ptbr_bench::portuguese_text(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        char* result = function(text.c_str());
        benchmark::DoNotOptimize(result);
        std::free(result);
    }
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void mid_function(benchmark::State& state) {
    const auto mid = entry<decltype(&::mid)>("mid");
    const std::string text = ptbr_bench::portuguese_text(static_cast<std::size_t>(state.range(0)));
    const std::int16_t start = 1;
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
        double x = 1234.5678;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(formatar_valor(&x, &factor));
    }
    state.SetBytesProcessed(state.iterations() * 8);
}

#define TEXT_SIZES Arg(40)->Arg(4096)->Arg(32768)

BENCHMARK(bare_memcpy)->TEXT_SIZES;
BENCHMARK_CAPTURE(text_function, str, "str")->TEXT_SIZES;
BENCHMARK_CAPTURE(text_function, tirar_acento, "tirar_acento")->TEXT_SIZES;
BENCHMARK_CAPTURE(text_function, trim_all, "trim_all")->TEXT_SIZES;
BENCHMARK(mid_function)->TEXT_SIZES;
BENCHMARK_CAPTURE(text_function, lower_case, "lower_case")->TEXT_SIZES;
BENCHMARK(val_function);
BENCHMARK(formatar_valor_function);

}  // namespace

BENCHMARK_MAIN();
