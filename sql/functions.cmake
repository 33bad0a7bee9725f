# The seven functions, once: their parameters (name:kind), their result and
# what a DBA's tools show of them. sql/CMakeLists.txt writes every install,
# uninstall and migration script of both editions from this.
#
# Kinds: text (a text in the declaration's charset), position and factor
# (whole numbers), number (a double).
set(PTBR_FUNCTIONS str tirar_acento trim_all mid lower_case val formatar_valor)

set(PTBR_PARAMS_str "texto:text")
set(PTBR_PARAMS_tirar_acento "texto:text")
set(PTBR_PARAMS_trim_all "texto:text")
set(PTBR_PARAMS_mid "texto:text;inicio:position;fim:position")
set(PTBR_PARAMS_lower_case "texto:text")
set(PTBR_PARAMS_val "numero:number")
set(PTBR_PARAMS_formatar_valor "numero:number;fator:factor")

foreach(f str tirar_acento trim_all mid lower_case)
  set(PTBR_RESULT_${f} text)
endforeach()
# What a NULL text gives: NULL, but for str, which gives '' (so '' and NULL
# give the same there).
set(PTBR_NULL_AS_EMPTY str)
set(PTBR_RESULT_val number)
set(PTBR_RESULT_formatar_valor number)

# SQL string contents: a quote is written twice.
set(PTBR_COMMENT_str "cópia do texto; NULL vira texto vazio. str(NULL) = ''''")
set(PTBR_COMMENT_tirar_acento "o texto em maiúsculas, sem os acentos do português. tirar_acento(''São Paulo'') = ''SAO PAULO''")
set(PTBR_COMMENT_trim_all "tira os espaços do início e do fim e deixa um só espaço entre as palavras. trim_all(''  a   b '') = ''a b''")
set(PTBR_COMMENT_mid "os caracteres de TEXTO da posição INICIO até FIM (contando de 1, as duas incluídas); ''incorrect !!!'' se INICIO < 1 ou INICIO > FIM. mid(''abcdef'', 2, 4) = ''bcd''")
set(PTBR_COMMENT_lower_case "só as letras A-Z viram minúsculas; as maiúsculas acentuadas ficam como estão. lower_case(''ÁGUA Boa'') = ''Água boa''")
set(PTBR_COMMENT_val "o número sem mudança; -0 vira 0 e NULL vira 0")
set(PTBR_COMMENT_formatar_valor "trunca NUMERO (em direção a zero) para um múltiplo de 1/FATOR, sem arredondar. formatar_valor(1.239, 100) = 1.23")

# How the rollback's PSQL mid calls the UDF edition's, whose positions are
# SMALLINTs: wrong positions (NULL counts as 0) as 0, the UDF's own answer to
# them, and the rest cut to 32767, past any text's end as the UDR's are.
set(PTBR_UDF_CALL_mid "texto,
    IIF(COALESCE(inicio, 0) < 1 OR COALESCE(inicio, 0) > COALESCE(fim, 0), 0, MINVALUE(inicio, 32767)),
    MAXVALUE(0, MINVALUE(COALESCE(fim, 0), 32767))")
