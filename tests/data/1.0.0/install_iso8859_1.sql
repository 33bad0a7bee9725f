/* Declares the ptbr_udf 1.0.0 functions of the UDF edition (ptbr_udf.so)
   for texts in ISO8859_1; run it once per database:
     isql -ch UTF8 -i install_iso8859_1.sql <database>
   It changes everything or nothing: on a database that already has a function
   of one of these names it stops, says which, and declares none. It grants
   EXECUTE on them to PUBLIC. It sets BAIL ON and leaves it so; AUTODDL is ON
   at its end, as isql starts. */

SET BAIL ON;
SET AUTODDL OFF;

/* What stops the script, said first: the engine's error after it can only
   carry a short text. A query that finds nothing prints nothing. */
SELECT 'ptbr_udf: nothing was declared; this database already has ' ||
       LIST(TRIM(rdb$function_name), ', ') ||
       ' (uninstall.sql removes the ptbr_udf functions)' AS ptbr_udf
  FROM rdb$functions
 WHERE rdb$package_name IS NULL AND rdb$function_name IN ('STR', 'TIRAR_ACENTO', 'TRIM_ALL', 'MID', 'LOWER_CASE', 'VAL', 'FORMATAR_VALOR')
HAVING COUNT(*) > 0;

SET TERM ^;
EXECUTE BLOCK AS
  DECLARE stop INTEGER;
BEGIN
  IF (EXISTS(SELECT 1 FROM rdb$functions
              WHERE rdb$package_name IS NULL AND rdb$function_name IN ('STR', 'TIRAR_ACENTO', 'TRIM_ALL', 'MID', 'LOWER_CASE', 'VAL', 'FORMATAR_VALOR'))) THEN
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
END^
SET TERM ;^

DECLARE EXTERNAL FUNCTION str
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'str' MODULE_NAME 'ptbr_udf';

DECLARE EXTERNAL FUNCTION tirar_acento
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'tirar_acento' MODULE_NAME 'ptbr_udf';

DECLARE EXTERNAL FUNCTION trim_all
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'trim_all' MODULE_NAME 'ptbr_udf';

DECLARE EXTERNAL FUNCTION mid
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL, SMALLINT, SMALLINT
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'mid' MODULE_NAME 'ptbr_udf';

DECLARE EXTERNAL FUNCTION lower_case
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'lower_case' MODULE_NAME 'ptbr_udf';

DECLARE EXTERNAL FUNCTION val
  DOUBLE PRECISION
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'val' MODULE_NAME 'ptbr_udf';

DECLARE EXTERNAL FUNCTION formatar_valor
  DOUBLE PRECISION, INTEGER
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'formatar_valor' MODULE_NAME 'ptbr_udf';

/* What a DBA's tools show for each function. */
COMMENT ON FUNCTION str IS
  'ptbr_udf 1.0.0: cópia do texto; NULL dá vazio. str(NULL) = ''''';
COMMENT ON FUNCTION tirar_acento IS
  'ptbr_udf 1.0.0: maiúsculas sem os acentos do português. tirar_acento(''São Paulo'') = ''SAO PAULO''';
COMMENT ON FUNCTION trim_all IS
  'ptbr_udf 1.0.0: sem espaços nas pontas e com um só espaço entre as palavras. trim_all(''  a   b '') = ''a b''';
COMMENT ON FUNCTION mid IS
  'ptbr_udf 1.0.0: bytes da posição i à j (a partir de 1, ambas incluídas); ''incorrect !!!'' se i < 1 ou i > j. mid(''abcdef'', 2, 4) = ''bcd''';
COMMENT ON FUNCTION lower_case IS
  'ptbr_udf 1.0.0: só A-Z em minúsculas; as maiúsculas acentuadas ficam. lower_case(''ÁGUA Boa'') = ''Água boa''';
COMMENT ON FUNCTION val IS
  'ptbr_udf 1.0.0: o número sem mudança, com -0 dado como 0. NULL dá 0';
COMMENT ON FUNCTION formatar_valor IS
  'ptbr_udf 1.0.0: corta em direção a zero para um múltiplo de 1/f, sem arredondar. formatar_valor(1.239, 100) = 1.23';
/* Every user may call them, as any built-in function (REVOKE EXECUTE ON
   FUNCTION <name> FROM PUBLIC, then GRANT to whom you choose, narrows it). */
GRANT EXECUTE ON FUNCTION str TO PUBLIC;
GRANT EXECUTE ON FUNCTION tirar_acento TO PUBLIC;
GRANT EXECUTE ON FUNCTION trim_all TO PUBLIC;
GRANT EXECUTE ON FUNCTION mid TO PUBLIC;
GRANT EXECUTE ON FUNCTION lower_case TO PUBLIC;
GRANT EXECUTE ON FUNCTION val TO PUBLIC;
GRANT EXECUTE ON FUNCTION formatar_valor TO PUBLIC;

COMMIT;
SET AUTODDL ON;
