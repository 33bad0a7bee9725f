#include "udf_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace ptbr_test {
namespace {

void* resolve(void* handle, const char* name) {
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        std::fprintf(stderr, "entry point %s not found: %s\n", name, dlerror());
        std::abort();
    }
    return symbol;
}

UdfModule load() {
    void* handle = dlopen(PTBR_UDF_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", PTBR_UDF_MODULE_PATH, dlerror());
        std::abort();
    }
    UdfModule m;
    m.str = reinterpret_cast<UdfModule::Text>(resolve(handle, "str"));
    m.tirar_acento = reinterpret_cast<UdfModule::Text>(resolve(handle, "tirar_acento"));
    m.trim_all = reinterpret_cast<UdfModule::Text>(resolve(handle, "trim_all"));
    m.mid = reinterpret_cast<decltype(m.mid)>(resolve(handle, "mid"));
    m.lower_case = reinterpret_cast<UdfModule::Text>(resolve(handle, "lower_case"));
    m.val = reinterpret_cast<decltype(m.val)>(resolve(handle, "val"));
    m.formatar_valor =
        reinterpret_cast<decltype(m.formatar_valor)>(resolve(handle, "formatar_valor"));
    return m;
}

}  // namespace

const UdfModule& UdfModule::get() {
    static const UdfModule module = load();
    return module;
}

}  // namespace ptbr_test
