// A third party's UDR module, written the way Firebird's examples write one
// and built without hiding anything: every symbol it has is exported. It
// registers routines under the names ptbr_udr uses, each answering with its
// own module's name (RIVAL_NAME), so that a test can tell which module ran.
#define FB_UDR_STATUS_TYPE ::Firebird::ThrowStatusWrapper
#include <firebird/UdrCppEngine.h>

#include <cstring>

#ifndef RIVAL_NAME
#error "RIVAL_NAME is the name of the module"
#endif

#define RIVAL_TEXT_FUNCTION(name)                          \
    FB_UDR_BEGIN_FUNCTION(name)                            \
    FB_UDR_MESSAGE(InMessage, (FB_VARCHAR(40), t));        \
    FB_UDR_MESSAGE(OutMessage, (FB_VARCHAR(40), r));       \
    FB_UDR_EXECUTE_FUNCTION {                              \
        out->r.length = sizeof RIVAL_NAME - 1;             \
        std::memcpy(out->r.str, RIVAL_NAME, out->r.length); \
        out->rNull = FB_FALSE;                             \
    }                                                      \
    FB_UDR_END_FUNCTION

RIVAL_TEXT_FUNCTION(str)
RIVAL_TEXT_FUNCTION(tirar_acento)
RIVAL_TEXT_FUNCTION(trim_all)
RIVAL_TEXT_FUNCTION(lower_case)

FB_UDR_IMPLEMENT_ENTRY_POINT
