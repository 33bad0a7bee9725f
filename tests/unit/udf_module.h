// The shared object as Firebird sees it: loaded with dlopen, its seven entry
// points resolved by name.
#pragma once

#include <cstdint>

namespace ptbr_test {

struct UdfModule {
    using Text = char* (*)(const char*);
    Text str;
    Text tirar_acento;
    Text trim_all;
    char* (*mid)(const char*, const std::int16_t*, const std::int16_t*);
    Text lower_case;
    double (*val)(const double*);
    double (*formatar_valor)(double*, const std::int32_t*);

    static const UdfModule& get();
};

}  // namespace ptbr_test
