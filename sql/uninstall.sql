/* Removes the ptbr_udf functions from a database, in reverse order of declaration. */

DROP EXTERNAL FUNCTION formatar_valor;
DROP EXTERNAL FUNCTION val;
DROP EXTERNAL FUNCTION lower_case;
DROP EXTERNAL FUNCTION mid;
DROP EXTERNAL FUNCTION trim_all;
DROP EXTERNAL FUNCTION tirar_acento;
DROP EXTERNAL FUNCTION str;

COMMIT;
