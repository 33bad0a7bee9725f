// Where each field of an external routine's message lies, and how to read and
// write it. The engine describes the messages of the SQL declaration (offsets,
// null flags, types, lengths, charsets); nothing here is fixed in code, so one
// module serves every declared length and charset.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

#include "text_kernels.h"

namespace ptbr_udr {

// The engine's type codes for the fields these routines take (ibase.h).
enum FieldType : unsigned {
    varying_text = 448,
    fixed_text = 452,
    double_number = 480,
    long_integer = 496,
    short_integer = 500,
};

// The engine's ids of the charsets these routines take, and the most bytes a
// UTF8 character may take, which a declared UTF8 length counts per character.
constexpr unsigned iso8859_1 = 21;
constexpr unsigned win1252 = 53;
constexpr unsigned utf8 = 4;
constexpr unsigned utf8_bytes_per_character = 4;

struct Field {
    unsigned offset;
    unsigned null_offset;
    unsigned type;
    unsigned length;   // bytes of data; a VARCHAR's 2-byte length comes before them
    unsigned charset;  // the engine's charset id, for texts
};

// Null flags are 16-bit, non-zero for NULL.
inline bool is_null(const unsigned char* message, const Field& field) {
    std::int16_t flag;
    std::memcpy(&flag, message + field.null_offset, sizeof flag);
    return flag != 0;
}

inline void set_null(unsigned char* message, const Field& field, bool null) {
    const std::int16_t flag = null ? -1 : 0;
    std::memcpy(message + field.null_offset, &flag, sizeof flag);
}

// A VARCHAR as its bytes; a CHAR as its declared characters. The engine pads
// a CHAR with spaces to its length in bytes, which in UTF8 is four per
// character: CHAR(3) holding 'ção' arrives as 'ção' and seven spaces, of which
// only the first three characters are the value.
inline std::string_view text(const unsigned char* message, const Field& field) {
    const auto* at = reinterpret_cast<const char*>(message + field.offset);
    if (field.type != varying_text) {
        if (field.charset != utf8) return {at, field.length};
        return {at, ptbr_udf::utf8_prefix(at, field.length,
                                          field.length / utf8_bytes_per_character)};
    }
    std::uint16_t n;
    std::memcpy(&n, at, sizeof n);
    return {at + sizeof n, n};
}

// Where a VARCHAR result's bytes go: field.length of them.
inline char* text_buffer(unsigned char* message, const Field& field) {
    return reinterpret_cast<char*>(message + field.offset + sizeof(std::uint16_t));
}

inline void set_text_length(unsigned char* message, const Field& field, std::size_t n) {
    const auto length = static_cast<std::uint16_t>(n);
    std::memcpy(message + field.offset, &length, sizeof length);
}

inline std::int32_t integer(const unsigned char* message, const Field& field) {
    if (field.type == short_integer) {
        std::int16_t v;
        std::memcpy(&v, message + field.offset, sizeof v);
        return v;
    }
    std::int32_t v;
    std::memcpy(&v, message + field.offset, sizeof v);
    return v;
}

inline double number(const unsigned char* message, const Field& field) {
    double v;
    std::memcpy(&v, message + field.offset, sizeof v);
    return v;
}

inline void set_number(unsigned char* message, const Field& field, double v) {
    std::memcpy(message + field.offset, &v, sizeof v);
}

}  // namespace ptbr_udr
