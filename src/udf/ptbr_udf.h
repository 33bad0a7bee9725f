// The seven entry points of ptbr_udf.so, with the C signatures that the SQL
// declarations give the engine. The module defines them against this header,
// and the tests, fuzzers and benchmark take their types from it.
//
// Texts are NUL-terminated bytes (a null pointer for an SQL NULL); each text
// result is one block from ib_util_malloc that the engine frees (FREE_IT).
// Numbers arrive by pointer and are never null.
#pragma once

#include <cstdint>

#define PTBR_UDF_ENTRY_POINT __attribute__((visibility("default")))

extern "C" {

PTBR_UDF_ENTRY_POINT char* str(const char* text);
PTBR_UDF_ENTRY_POINT char* tirar_acento(const char* text);
PTBR_UDF_ENTRY_POINT char* trim_all(const char* text);
PTBR_UDF_ENTRY_POINT char* mid(const char* text, const std::int16_t* start,
                               const std::int16_t* end);
PTBR_UDF_ENTRY_POINT char* lower_case(const char* text);
PTBR_UDF_ENTRY_POINT double val(const double* number);
PTBR_UDF_ENTRY_POINT double formatar_valor(double* number, const std::int32_t* factor);

}
