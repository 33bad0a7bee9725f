// Calls an entry point the way the engine does, with its texts on read-only
// pages that end at the NUL, and reads the result back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "guarded_memory.h"
#include "udf_module.h"

namespace ptbr_test {

using Text = std::optional<std::string>;
using Input = std::optional<std::string_view>;

inline Text read_result(const char* result) {
    if (result == nullptr) return std::nullopt;
    return std::string(result);
}

inline Text call(UdfModule::Text function, Input text) {
    if (!text) return read_result(function(nullptr));
    GuardedText guarded(*text);
    return read_result(function(guarded.c_str()));
}

inline Text call_mid(Input text, std::int16_t start, std::int16_t end) {
    const auto& udf = UdfModule::get();
    if (!text) return read_result(udf.mid(nullptr, &start, &end));
    GuardedText guarded(*text);
    return read_result(udf.mid(guarded.c_str(), &start, &end));
}

// Shows bytes above 0x7F in a failure message.
inline std::string shown(const Text& t) {
    if (!t) return "(null)";
    std::string out = "'";
    for (unsigned char c : *t) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out + "'";
}

}  // namespace ptbr_test
