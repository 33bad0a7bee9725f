// Shared by the fuzz targets: the entry points as the engine calls them, the
// result allocator, and a report that names what differed from the reference.
#pragma once

#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "naive_reference.h"
#include "ptbr_udf.h"

namespace ptbr_fuzz {

// The bytes as the engine passes a CSTRING: in a block of exactly their size
// and a NUL, so a read past the NUL is caught. The function sees the text up
// to the first NUL, as it would.
class CText {
public:
    CText(const std::uint8_t* data, std::size_t size)
        : bytes_(static_cast<char*>(std::malloc(size + 1))) {
        if (size != 0) std::memcpy(bytes_, data, size);
        bytes_[size] = '\0';
    }
    ~CText() { std::free(bytes_); }
    CText(const CText&) = delete;
    CText& operator=(const CText&) = delete;
    const char* c_str() const { return bytes_; }
    std::string_view view() const { return bytes_; }

private:
    char* bytes_;
};

template <typename T>
T take(const std::uint8_t*& data, std::size_t& size) {
    T value{};
    const std::size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

inline std::string shown(const std::optional<std::string>& t) {
    if (!t) return "(null)";
    std::string out;
    for (unsigned char c : *t) {
        char hex[5];
        std::snprintf(hex, sizeof hex, c >= 0x20 && c < 0x7F ? "%c" : "\\x%02X", c);
        out += hex;
    }
    return "'" + out + "'";
}

[[noreturn]] inline void differ(const char* function, const std::string& input,
                                const std::string& got, const std::string& want) {
    std::fprintf(stderr, "%s(%s): got %s, reference gives %s\n", function, input.c_str(),
                 got.c_str(), want.c_str());
    std::abort();
}

// For a rule the result must keep whatever the reference says.
[[noreturn]] inline void broken(const char* function, const std::string& input,
                                const std::string& got, const char* rule) {
    std::fprintf(stderr, "%s(%s): got %s: %s\n", function, input.c_str(), got.c_str(), rule);
    std::abort();
}

// Takes over a result block, as the engine does with FREE_IT.
inline std::optional<std::string> take_result(char* block) {
    if (block == nullptr) return std::nullopt;
    std::string result(block);
    std::free(block);
    return result;
}

inline void check_text(const char* name, decltype(&::str) function,
                       naive::Text (*reference)(std::optional<std::string_view>),
                       const std::uint8_t* data, std::size_t size) {
    const CText text(data, size);
    const auto got = take_result(function(text.c_str()));
    const auto want = reference(text.view());
    if (got != want) differ(name, shown(std::string(text.view())), shown(got), shown(want));
    if (take_result(function(nullptr)) != reference(std::nullopt))
        differ(name, "NULL", "a different answer", shown(reference(std::nullopt)));
}

inline bool same_double(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
}

}  // namespace ptbr_fuzz
