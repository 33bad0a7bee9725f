// The shared object as Firebird sees it: loaded with dlopen, its seven entry
// points resolved by name, each with its type from ptbr_udf.h.
#pragma once

#include "ptbr_udf.h"

namespace ptbr_test {

struct UdfModule {
    using Text = decltype(&::str);
    Text str;
    decltype(&::tirar_acento) tirar_acento;
    decltype(&::trim_all) trim_all;
    decltype(&::mid) mid;
    decltype(&::lower_case) lower_case;
    decltype(&::val) val;
    decltype(&::formatar_valor) formatar_valor;

    static const UdfModule& get();
};

}  // namespace ptbr_test
