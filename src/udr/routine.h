// One external function of the UDR edition: its SQL declaration's messages
// read once, when the engine makes the routine for an attachment, and checked
// against what the function takes; then a body called for every row.
#pragma once

#define FB_UDR_STATUS_TYPE ::Firebird::ThrowStatusWrapper
#include <firebird/UdrCppEngine.h>

#include <array>
#include <cstddef>
#include <string>

#include "message_layout.h"

namespace ptbr_udr {

using Status = FB_UDR_STATUS_TYPE;

// What a function's parameters and result are, as SQL declares them.
enum class Kind {
    text,      // VARCHAR (or CHAR) in ISO8859_1, WIN1252 or UTF8
    position,  // INTEGER or SMALLINT; NULL counts as 0
    factor,    // INTEGER or SMALLINT; NULL counts as 0
    number,    // DOUBLE PRECISION; NULL counts as 0
};

// An SQL error with the library's own words; the statement fails with it.
[[noreturn]] void raise(Status* status, const std::string& message);

struct Layout {
    std::array<Field, 3> in{};
    Field out{};
};

// Reads the messages and refuses a declaration the function cannot serve.
Layout read_layout(Status* status, Firebird::IRoutineMetadata* metadata, const char* name,
                   const Kind* params, std::size_t count, Kind result);

// Body: a struct with the function's name, params, result and
//   static void execute(Status*, const Layout&, const unsigned char* in, unsigned char* out);
template <typename Body>
class Routine : public Firebird::Udr::Function<Routine<Body>, Status> {
public:
    Routine(Status* status, Firebird::IExternalContext*, Firebird::IRoutineMetadata* metadata)
        : layout_(read_layout(status, metadata, Body::name, Body::params,
                              sizeof Body::params / sizeof Body::params[0], Body::result)) {}

    void execute(Status* status, Firebird::IExternalContext*, void* in, void* out) {
        Body::execute(status, layout_, static_cast<const unsigned char*>(in),
                      static_cast<unsigned char*>(out));
    }

private:
    const Layout layout_;
};

// Registers a body under its SQL name: EXTERNAL NAME 'ptbr_udr!<name>'.
template <typename Body>
using Factory = Firebird::Udr::FunctionFactoryImpl<Routine<Body>, Status>;

}  // namespace ptbr_udr
