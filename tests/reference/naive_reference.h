// What each function must give, written the slow and obvious way from the
// functions' descriptions, never from the library's code. Tests and fuzzers
// compare the library against it. A null text is std::nullopt.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace naive {

using Text = std::optional<std::string>;

inline Text str(std::optional<std::string_view> s) {
    return s ? std::string(*s) : std::string();
}

inline Text tirar_acento(std::optional<std::string_view> s) {
    if (!s) return std::nullopt;
    static const char accented[] =
        "\xE1\xE9\xED\xF3\xFA\xE2\xEA\xF4\xE3\xF5\xE0\xE7"
        "\xC1\xC9\xCD\xD3\xDA\xC2\xCA\xD4\xC3\xD5\xC0\xC7";
    static const char plain[] = "aeiouaeoaoacAEIOUAEOAOAC";
    std::string out;
    for (char c : *s) {
        int b = static_cast<unsigned char>(c);
        for (int i = 0; i < 24; ++i) {
            if (accented[i] == c) {
                b = static_cast<unsigned char>(plain[i]);
                break;
            }
        }
        out += static_cast<char>(std::toupper(b));
    }
    return out;
}

// The words of the text, split at spaces, joined by one space.
inline Text trim_all(std::optional<std::string_view> s) {
    if (!s) return std::nullopt;
    std::string out, word;
    for (char c : std::string(*s) + ' ') {
        if (c != ' ') {
            word += c;
        } else if (!word.empty()) {
            if (!out.empty()) out += ' ';
            out += word;
            word.clear();
        }
    }
    return out;
}

inline Text mid(std::optional<std::string_view> s, int start, int end) {
    if (!s) return std::nullopt;
    if (start <= 0 || start > end) return std::string("incorrect !!!");
    std::string out;
    for (int pos = start; pos <= end && pos <= static_cast<int>(s->size()); ++pos)
        out += (*s)[pos - 1];
    return out;
}

inline Text lower_case(std::optional<std::string_view> s) {
    if (!s) return std::nullopt;
    std::string out;
    for (char c : *s) out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return out;
}

inline double val(double x) { return x == 0 ? +0.0 : x; }

// A double of 2^52 or more has no fraction to cut, and neither has an
// infinite product of a finite number: the number is kept as it is.
inline double formatar_valor(double x, std::int32_t factor) {
    if (x == 0) return x;
    const double product = static_cast<double>(factor) * x;
    const double no_fraction_from = std::ldexp(1.0, 52);
    if (!std::isinf(x) && !std::isnan(x) &&
        (std::isinf(product) || product >= no_fraction_from || product <= -no_fraction_from))
        return x;
    double whole;
    std::modf(product, &whole);
    whole += 0.0;  // a cut to a whole number has no negative zero
    return whole / factor;
}

}  // namespace naive
