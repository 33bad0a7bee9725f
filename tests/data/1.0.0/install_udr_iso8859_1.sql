/* Declares the ptbr_udf 1.0.0 functions of the UDR edition (libptbr_udr.so), texts up to 1024 characters
   for texts in ISO8859_1; run it once per database:
     isql -ch UTF8 -i install_udr_iso8859_1.sql <database>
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

CREATE FUNCTION str (texto VARCHAR(1024) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(1024) CHARACTER SET ISO8859_1
  EXTERNAL NAME 'ptbr_udr!str' ENGINE UDR;

CREATE FUNCTION tirar_acento (texto VARCHAR(1024) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(1024) CHARACTER SET ISO8859_1
  EXTERNAL NAME 'ptbr_udr!tirar_acento' ENGINE UDR;

CREATE FUNCTION trim_all (texto VARCHAR(1024) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(1024) CHARACTER SET ISO8859_1
  EXTERNAL NAME 'ptbr_udr!trim_all' ENGINE UDR;

CREATE FUNCTION mid (texto VARCHAR(1024) CHARACTER SET ISO8859_1, inicio INTEGER, fim INTEGER)
  RETURNS VARCHAR(1024) CHARACTER SET ISO8859_1
  EXTERNAL NAME 'ptbr_udr!mid' ENGINE UDR;

CREATE FUNCTION lower_case (texto VARCHAR(1024) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(1024) CHARACTER SET ISO8859_1
  EXTERNAL NAME 'ptbr_udr!lower_case' ENGINE UDR;

CREATE FUNCTION val (numero DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION
  EXTERNAL NAME 'ptbr_udr!val' ENGINE UDR;

CREATE FUNCTION formatar_valor (numero DOUBLE PRECISION, fator INTEGER)
  RETURNS DOUBLE PRECISION
  EXTERNAL NAME 'ptbr_udr!formatar_valor' ENGINE UDR;

/* What a DBA's tools show for each function. */
COMMENT ON FUNCTION str IS
  'ptbr_udf 1.0.0 (UDR): cópia do texto; NULL dá vazio. str(NULL) = ''''';
COMMENT ON FUNCTION tirar_acento IS
  'ptbr_udf 1.0.0 (UDR): maiúsculas sem os acentos do português. tirar_acento(''São Paulo'') = ''SAO PAULO''';
COMMENT ON FUNCTION trim_all IS
  'ptbr_udf 1.0.0 (UDR): sem espaços nas pontas e com um só espaço entre as palavras. trim_all(''  a   b '') = ''a b''';
COMMENT ON FUNCTION mid IS
  'ptbr_udf 1.0.0 (UDR): bytes da posição i à j (a partir de 1, ambas incluídas); ''incorrect !!!'' se i < 1 ou i > j. mid(''abcdef'', 2, 4) = ''bcd''';
COMMENT ON FUNCTION lower_case IS
  'ptbr_udf 1.0.0 (UDR): só A-Z em minúsculas; as maiúsculas acentuadas ficam. lower_case(''ÁGUA Boa'') = ''Água boa''';
COMMENT ON FUNCTION val IS
  'ptbr_udf 1.0.0 (UDR): o número sem mudança, com -0 dado como 0. NULL dá 0';
COMMENT ON FUNCTION formatar_valor IS
  'ptbr_udf 1.0.0 (UDR): corta em direção a zero para um múltiplo de 1/f, sem arredondar. formatar_valor(1.239, 100) = 1.23';
/* Every user may call them, as any built-in function (REVOKE EXECUTE ON
   FUNCTION <name> FROM PUBLIC, then GRANT to whom you choose, narrows it). */
GRANT EXECUTE ON FUNCTION str TO PUBLIC;
GRANT EXECUTE ON FUNCTION tirar_acento TO PUBLIC;
GRANT EXECUTE ON FUNCTION trim_all TO PUBLIC;
GRANT EXECUTE ON FUNCTION mid TO PUBLIC;
GRANT EXECUTE ON FUNCTION lower_case TO PUBLIC;
GRANT EXECUTE ON FUNCTION val TO PUBLIC;
GRANT EXECUTE ON FUNCTION formatar_valor TO PUBLIC;

/* Refuses, under a garbage collector policy that crashes the engine, any
   DDL that would have it compute one of these functions. */
CREATE OR ALTER EXCEPTION ptbr_udr_gc_unsafe
  'ptbr_udf: this would have the garbage collector compute a UDR (Firebird issue 6843)';
SET TERM ^;
CREATE OR ALTER TRIGGER ptbr_udr_gc_guard AFTER ANY DDL STATEMENT POSITION 32000 AS
  DECLARE problem VARCHAR(200);
  DECLARE policy VARCHAR(50);
  DECLARE server_mode VARCHAR(50);
  DECLARE found VARCHAR(8191);
BEGIN
  IF (RDB$GET_CONTEXT('DDL_TRIGGER', 'EVENT_TYPE') = 'DROP') THEN EXIT;
  problem = NULL;
  IF (NOT (CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN'
           OR CURRENT_USER = (SELECT TRIM(mon$owner) FROM mon$database))) THEN
    problem = 'only SYSDBA, the database owner or RDB$ADMIN can see which garbage collector policy the server runs';
  ELSE IF (EXISTS(SELECT 1 FROM mon$attachments
                   WHERE mon$system_flag = 1 AND mon$user = 'Garbage Collector')) THEN
    problem = 'the garbage collector runs in an attachment of its own here (GCPolicy combined or background)';
  ELSE
  BEGIN
    BEGIN
      EXECUTE STATEMENT 'SELECT MAX(IIF(rdb$config_name = ''GCPolicy'', rdb$config_value, NULL)),
                                MAX(IIF(rdb$config_name = ''ServerMode'', rdb$config_value, NULL))
                           FROM rdb$config WHERE rdb$config_name IN (''GCPolicy'', ''ServerMode'')'
        INTO policy, server_mode;
      WHEN ANY DO policy = NULL;
    END
    IF (policy IS NOT NULL AND LOWER(policy) <> 'cooperative'
        AND LOWER(COALESCE(server_mode, 'super')) IN ('super', 'superserver', 'threadedserver')) THEN
      problem = 'the server runs GCPolicy = ' || policy || ' in ServerMode ' || COALESCE(server_mode, 'Super');
  END
  /* Nothing to look for without an expression index (or a statement that may
     make the first: Firebird 6.0 does not show it yet). */
  IF (problem IS NULL OR (NOT EXISTS(SELECT 1 FROM rdb$indices
                                      WHERE rdb$expression_blr IS NOT NULL
                                        AND COALESCE(rdb$index_inactive, 0) = 0)
                          AND RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_TYPE') <> 'INDEX')) THEN
    EXIT;
  WITH RECURSIVE
  routines (name, kind, source) AS (
    SELECT CAST(TRIM(rdb$function_name) AS VARCHAR(63)), CAST('function' AS VARCHAR(9)),
           rdb$function_source
      FROM rdb$functions WHERE rdb$package_name IS NULL AND rdb$function_source IS NOT NULL
    UNION ALL
    SELECT TRIM(rdb$procedure_name), 'procedure', rdb$procedure_source
      FROM rdb$procedures WHERE rdb$package_name IS NULL AND rdb$procedure_source IS NOT NULL
    UNION ALL
    SELECT TRIM(rdb$package_name), 'package', rdb$package_body_source
      FROM rdb$packages WHERE rdb$package_body_source IS NOT NULL),
  suspects (name, kind, source) AS (
    SELECT r.name, r.kind, r.source FROM routines r
     WHERE r.name = RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_NAME')
        OR NOT EXISTS(SELECT 1 FROM rdb$dependencies d WHERE d.rdb$dependent_name = r.name)),
  users_of (name, kind, depth) AS (
    SELECT CAST(TRIM(rdb$function_name) AS VARCHAR(63)), CAST('function' AS VARCHAR(9)), 0
      FROM rdb$functions
     WHERE rdb$package_name IS NULL AND rdb$function_name IN ('STR', 'TIRAR_ACENTO', 'TRIM_ALL', 'MID', 'LOWER_CASE', 'VAL', 'FORMATAR_VALOR')
       AND (rdb$module_name = 'ptbr_udf' OR rdb$entrypoint STARTING WITH 'ptbr_udr!')
    UNION ALL
    SELECT TRIM(d.rdb$dependent_name),
           DECODE(d.rdb$dependent_type, 15, 'function', 18, 'package', 19, 'package', 'other'),
           u.depth + 1
      FROM users_of u
      JOIN rdb$dependencies d ON d.rdb$depended_on_name = u.name
     WHERE u.depth < 16 AND d.rdb$dependent_type IN (1, 5, 15, 18, 19)
    UNION ALL
    SELECT s.name, s.kind, u.depth + 1
      FROM users_of u
      JOIN suspects s ON u.depth < 16 AND UPPER(' ' || s.source) SIMILAR TO
                 '%[^A-Z0-9$\_]' || REPLACE(u.name, '_', '\_') ||
                 DECODE(u.kind, 'function', '[[:SPACE:]"]*[(]%', 'package', '[[:SPACE:]"]*[.]%',
                        '([^A-Z0-9$\_]%)?') ESCAPE '\'),
  closure (name, kind) AS (SELECT DISTINCT name, kind FROM users_of),
  known_risks (risk) AS (
    SELECT 'index ' || TRIM(i.rdb$index_name)
      FROM rdb$indices i
     WHERE i.rdb$expression_blr IS NOT NULL AND COALESCE(i.rdb$index_inactive, 0) = 0
       AND EXISTS(SELECT 1 FROM closure c
                   WHERE EXISTS(SELECT 1 FROM rdb$dependencies d
                                 WHERE d.rdb$dependent_name = i.rdb$index_name
                                   AND d.rdb$dependent_type = 6 AND d.rdb$depended_on_name = c.name)
                      OR UPPER(' ' || i.rdb$expression_source) SIMILAR TO
                 '%[^A-Z0-9$\_]' || REPLACE(c.name, '_', '\_') ||
                 DECODE(c.kind, 'function', '[[:SPACE:]"]*[(]%', 'package', '[[:SPACE:]"]*[.]%',
                        '([^A-Z0-9$\_]%)?') ESCAPE '\')
    UNION
    SELECT 'column ' || TRIM(rf.rdb$relation_name) || '.' || TRIM(rf.rdb$field_name)
      FROM rdb$relation_fields rf
      JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
     WHERE (f.rdb$computed_blr IS NOT NULL OR f.rdb$validation_blr IS NOT NULL)
       AND EXISTS(SELECT 1 FROM rdb$indices i
                   WHERE i.rdb$relation_name = rf.rdb$relation_name
                     AND i.rdb$expression_blr IS NOT NULL AND COALESCE(i.rdb$index_inactive, 0) = 0)
       AND EXISTS(SELECT 1 FROM closure c
                   WHERE EXISTS(SELECT 1 FROM rdb$dependencies d
                                 WHERE d.rdb$dependent_name = f.rdb$field_name
                                   AND d.rdb$dependent_type = 3 AND d.rdb$depended_on_name = c.name)
                      OR UPPER(' ' || COALESCE(f.rdb$computed_source, '') || ' ' || COALESCE(f.rdb$validation_source, '')) SIMILAR TO
                 '%[^A-Z0-9$\_]' || REPLACE(c.name, '_', '\_') ||
                 DECODE(c.kind, 'function', '[[:SPACE:]"]*[(]%', 'package', '[[:SPACE:]"]*[.]%',
                        '([^A-Z0-9$\_]%)?') ESCAPE '\')),
  columns_at_risk (relation) AS (
    SELECT TRIM(rf.rdb$relation_name)
      FROM rdb$relation_fields rf
      JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
     WHERE (f.rdb$computed_blr IS NOT NULL OR f.rdb$validation_blr IS NOT NULL)
       AND EXISTS(SELECT 1 FROM closure c WHERE UPPER(' ' || COALESCE(f.rdb$computed_source, '') || ' ' || COALESCE(f.rdb$validation_source, '')) SIMILAR TO
                 '%[^A-Z0-9$\_]' || REPLACE(c.name, '_', '\_') ||
                 DECODE(c.kind, 'function', '[[:SPACE:]"]*[(]%', 'package', '[[:SPACE:]"]*[.]%',
                        '([^A-Z0-9$\_]%)?') ESCAPE '\')),
  risks (risk) AS (
    SELECT risk FROM known_risks
    UNION
    SELECT 'index ' || TRIM(RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_NAME'))
      FROM rdb$database
     WHERE RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_TYPE') = 'INDEX' AND UPPER(RDB$GET_CONTEXT('DDL_TRIGGER', 'SQL_TEXT')) CONTAINING 'COMPUTED'
       AND NOT EXISTS(SELECT 1 FROM rdb$indices WHERE rdb$index_name = RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_NAME'))
       AND (EXISTS(SELECT 1 FROM closure c WHERE UPPER(' ' || RDB$GET_CONTEXT('DDL_TRIGGER', 'SQL_TEXT')) SIMILAR TO
                 '%[^A-Z0-9$\_]' || REPLACE(c.name, '_', '\_') ||
                 DECODE(c.kind, 'function', '[[:SPACE:]"]*[(]%', 'package', '[[:SPACE:]"]*[.]%',
                        '([^A-Z0-9$\_]%)?') ESCAPE '\')
            OR EXISTS(SELECT 1 FROM columns_at_risk r
                       WHERE UPPER(' ' || RDB$GET_CONTEXT('DDL_TRIGGER', 'SQL_TEXT')) SIMILAR TO
                               '%[^A-Z0-9$\_]ON[[:SPACE:]]+"?' || REPLACE(r.relation, '_', '\_') ||
                               '"?([^A-Z0-9$\_]%)?' ESCAPE '\')))
  SELECT LIST(risk, ', ') FROM risks INTO found;
  /* Raised through EXECUTE STATEMENT, so that the trigger does not depend on
     the exception: the uninstall drops both in one transaction. */
  IF (found IS NOT NULL) THEN
    EXECUTE STATEMENT ('EXECUTE BLOCK (m VARCHAR(1000) = ?) AS BEGIN EXCEPTION ptbr_udr_gc_unsafe m; END')
      ('ptbr_udf: refused: ' || SUBSTRING(found FROM 1 FOR 300) ||
       ' would have the garbage collector compute a UDR, which crashes the server ' ||
       '(Firebird issue 6843), and ' || problem || '; set GCPolicy = cooperative for this database in databases.conf (or for the server in firebird.conf), restart the server and run it again');
END^
SET TERM ;^
COMMENT ON TRIGGER ptbr_udr_gc_guard IS
  'ptbr_udf 1.0.0 (UDR): recusa índices que fariam o coletor de lixo chamar uma UDR sob GCPolicy combined ou background (Firebird issue 6843); some com uninstall.sql';

COMMIT;
SET AUTODDL ON;
