// Realistic Portuguese text for the benchmarks: names, addresses and prose in
// ISO 8859-1, with accented letters and runs of spaces as real data has them.
#pragma once

#include <cstddef>
#include <string>

namespace ptbr_bench {

inline std::string portuguese_text(std::size_t size) {
    static const char* const pieces[] = {
        "Jo\xE3o da Silva", "  Rua   das  Flores, 123 ", "S\xE3o Paulo", "A\xE7\xE3o e rea\xE7\xE3o",
        "Conceic\xE3o  Gon\xE7\x61lves", "Av. Brasil,   1500", "PRA\xC7\x41 DA S\xC9",
        "Maria Ant\xF4nia", "o  cora\xE7\xE3o do Brasil", "caf\xE9 com a\xE7\xFA\x63\x61r",
        "Bel\xE9m do Par\xE1", "   Jos\xE9 Ara\xFAjo  ", "informa\xE7\xF5\x65s gerais",
    };
    std::string text;
    for (std::size_t i = 0; text.size() < size; ++i) {
        text += pieces[(i * 7) % (sizeof pieces / sizeof pieces[0])];
        text += ' ';
    }
    text.resize(size);
    return text;
}

// The same text in UTF-8: each ISO 8859-1 byte as its code point.
inline std::string as_utf8(const std::string& latin1) {
    std::string out;
    for (char c : latin1) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else {
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

}  // namespace ptbr_bench
