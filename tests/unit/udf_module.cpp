#include "udf_module.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ptbr_test {
namespace {

#if defined(_WIN32)

// As a Windows server loads a UDF module: LoadLibrary, then GetProcAddress
// by the undecorated name. The path is the build tree's, in UTF-8 (a folder
// such as "instalação teste"): LoadLibraryA would read its bytes in the ANSI
// code page and miss the file, so it goes to LoadLibraryW as UTF-16.
using Handle = HMODULE;

Handle open_module(const char* path) {
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
    if (length <= 0) return nullptr;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide.data(), length) != length)
        return nullptr;
    return LoadLibraryW(wide.c_str());
}

void* find_entry_point(Handle handle, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(handle, name));
}

const char* last_error() {
    // Static because the caller reads the text after the return; the next call overwrites it.
    static char message[32];
    std::snprintf(message, sizeof message, "error %lu", GetLastError());
    return message;
}

#else

using Handle = void*;

// RTLD_NOW makes an unresolved function symbol fail here instead of at its first call.
Handle open_module(const char* path) { return dlopen(path, RTLD_NOW | RTLD_LOCAL); }

void* find_entry_point(Handle handle, const char* name) { return dlsym(handle, name); }

const char* last_error() { return dlerror(); }

#endif

template <typename Function>
void resolve(Handle handle, const char* name, Function& function) {
    void* symbol = find_entry_point(handle, name);
    if (symbol == nullptr) {
        std::fprintf(stderr, "entry point %s not found: %s\n", name, last_error());
        std::abort();
    }
    // The cast checks nothing: the type comes from the field passed in, so name and field must
    // match.
    function = reinterpret_cast<Function>(symbol);
}

UdfModule load() {
    Handle handle = open_module(PTBR_UDF_MODULE_PATH);
    if (handle == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", PTBR_UDF_MODULE_PATH, last_error());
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
    // Initialised on the first call only; the handle is never closed, so the pointers stay valid.
    static const UdfModule module = load();
    return module;
}

}  // namespace ptbr_test
