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
#include <vector>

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


// UTF-8, the slow way: text as code points and back. The decoder takes only
// well-formed UTF-8 (what the engine passes); is_utf8 says whether it is.
namespace utf8 {

inline bool is_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        std::uint32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

inline std::vector<std::uint32_t> decode(std::string_view s) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const std::size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        std::uint32_t cp = len == 1 ? b : b & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

inline std::string encode(const std::vector<std::uint32_t>& cps) {
    std::string out;
    for (std::uint32_t cp : cps) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

// ISO 8859-1 bytes as UTF-8: each byte is the code point of the same number.
inline std::string from_latin1(std::string_view s) {
    std::vector<std::uint32_t> cps;
    for (char c : s) cps.push_back(static_cast<unsigned char>(c));
    return encode(cps);
}

// Each character of ISO 8859-1 through tirar_acento of its byte; the others
// unchanged.
inline Text tirar_acento(std::optional<std::string_view> s) {
    if (!s) return std::nullopt;
    std::vector<std::uint32_t> cps = decode(*s);
    for (auto& cp : cps)
        if (cp <= 0xFF)
            cp = static_cast<unsigned char>((*naive::tirar_acento(std::string(1, static_cast<char>(cp))))[0]);
    return encode(cps);
}

// Characters start..end, 1-based.
inline Text mid(std::optional<std::string_view> s, int start, int end) {
    if (!s) return std::nullopt;
    if (start <= 0 || start > end) return std::string("incorrect !!!");
    const std::vector<std::uint32_t> cps = decode(*s);
    std::vector<std::uint32_t> out;
    for (long pos = start; pos <= end && pos <= static_cast<long>(cps.size()); ++pos)
        out.push_back(cps[pos - 1]);
    return encode(out);
}

}  // namespace utf8
}  // namespace naive
