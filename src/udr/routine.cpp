/*
 * Turns the engine's description of an SQL declaration into a Layout, or refuses it with an SQL
 * error. read_layout takes the input message first, then the output: read_field copies each
 * field's description, fits compares it with the Kind the body asks for, and a mismatch goes to
 * raise, which throws. The Layout holds plain values, so it stays usable after the metadata is
 * released.
 */
#include "routine.h"

namespace ptbr_udr {
namespace {

const char* kind_name(Kind kind) {
    switch (kind) {
        case Kind::text: return "VARCHAR in ISO8859_1, WIN1252 or UTF8";
        case Kind::position:
        case Kind::factor: return "INTEGER";
        case Kind::number: return "DOUBLE PRECISION";
    }
    return "?";
}

bool fits(const Field& field, Kind kind) {
    switch (kind) {
        case Kind::text:
            return (field.type == varying_text || field.type == fixed_text) &&
                   (field.charset == iso8859_1 || field.charset == win1252 ||
                    field.charset == utf8);
        case Kind::position:
        case Kind::factor: return field.type == long_integer || field.type == short_integer;
        case Kind::number: return field.type == double_number;
    }
    return false;
}

// A nullable VARCHAR is described as type 449; clearing the low bit gives 448, which equals
// varying_text.
Field read_field(Status* status, Firebird::IMessageMetadata* message, unsigned i) {
    // The null flag's bit is not part of the type the routines compare.
    return {message->getOffset(status, i), message->getNullOffset(status, i),
            message->getType(status, i) & ~1u, message->getLength(status, i),
            message->getCharSet(status, i)};
}

// Metadata handed out by the engine is released, whatever happens.
struct Released {
    Firebird::IMessageMetadata* message;
    ~Released() { message->release(); }
};

}  // namespace

void raise(Status* status, const std::string& message) {
    // The vector holds only a pointer to the message's characters, so the string must live until
    // the exception is built.
    const ISC_STATUS vector[] = {isc_arg_gds, isc_random, isc_arg_string,
                                 reinterpret_cast<ISC_STATUS>(message.c_str()), isc_arg_end};
    throw Firebird::FbException(status, vector);
}

// params must hold count kinds, and count may be at most 3, the size of layout.in. A text result
// needs a text as the first parameter.
Layout read_layout(Status* status, Firebird::IRoutineMetadata* metadata, const char* name,
                   const Kind* params, std::size_t count, Kind result) {
    const std::string who = std::string("ptbr_udr: ") + name;
    Layout layout;
    {
        const Released in{metadata->getInputMetadata(status)};
        const unsigned declared = in.message->getCount(status);
        if (declared != count)
            raise(status, who + " takes " + std::to_string(count) +
                              " parameters, declared with " + std::to_string(declared));
        for (unsigned i = 0; i < count; ++i) {
            layout.in[i] = read_field(status, in.message, i);
            if (!fits(layout.in[i], params[i]))
                raise(status, who + ": parameter " + std::to_string(i + 1) + " must be " +
                                  kind_name(params[i]));
        }
    }
    {
        const Released out{metadata->getOutputMetadata(status)};
        layout.out = read_field(status, out.message, 0);
    }
    // A CHAR passes as a parameter but not as a result, because set_text_length and text_buffer
    // write a VARCHAR's 2-byte length and the bytes after it.
    if (!fits(layout.out, result) || (result == Kind::text && layout.out.type != varying_text))
        raise(status, who + ": the result must be " +
                          (result == Kind::text ? std::string(kind_name(Kind::text))
                                                : kind_name(result)));
    if (result == Kind::text) {
        // Every text result is at most as long as the text it comes from
        // (mid's "incorrect !!!" aside), in the text's own charset.
        const Field& text = layout.in[0];
        // Lengths are in bytes: in UTF8 a VARCHAR(10) text has 40, so a VARCHAR(9) result, with
        // 36, is refused.
        if (layout.out.charset != text.charset || layout.out.length < text.length)
            raise(status, who + ": the result must be declared in the charset of the text and "
                                "at least as long");
    }
    return layout;
}

}  // namespace ptbr_udr
