#include "udf_module.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace ptbr_test {
namespace {

template <typename Function>
void resolve(void* handle, const char* name, Function& function) {
    void* symbol = dlsym(handle, name);
    if (symbol == nullptr) {
        std::fprintf(stderr, "entry point %s not found: %s\n", name, dlerror());
        std::abort();
    }
    function = reinterpret_cast<Function>(symbol);
}

UdfModule load() {
    void* handle = dlopen(PTBR_UDF_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", PTBR_UDF_MODULE_PATH, dlerror());
        std::abort();
    }
    UdfModule m;
    resolve(handle, "str", m.str);
    resolve(handle, "tirar_acento", m.tirar_acento);
    resolve(handle, "trim_all", m.trim_all);
    resolve(handle, "mid", m.mid);
    resolve(handle, "lower_case", m.lower_case);
    resolve(handle, "val", m.val);
    resolve(handle, "formatar_valor", m.formatar_valor);
    return m;
}

}  // namespace

const UdfModule& UdfModule::get() {
    static const UdfModule module = load();
    return module;
}

}  // namespace ptbr_test
