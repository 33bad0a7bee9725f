// The seven functions of the UDR edition, registered under their SQL names
// (bodies.h says what each does).
#include "bodies.h"

namespace ptbr_udr {
namespace {

Factory<Str> str_factory(Str::name);
Factory<TirarAcento> tirar_acento_factory(TirarAcento::name);
Factory<TrimAll> trim_all_factory(TrimAll::name);
Factory<Mid> mid_factory(Mid::name);
Factory<LowerCase> lower_case_factory(LowerCase::name);
Factory<Val> val_factory(Val::name);
Factory<FormatarValor> formatar_valor_factory(FormatarValor::name);

}  // namespace
}  // namespace ptbr_udr

FB_UDR_IMPLEMENT_ENTRY_POINT
