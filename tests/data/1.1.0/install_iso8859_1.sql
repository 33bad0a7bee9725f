/* Declares the ptbr_udf 1.1.0 functions of the UDF edition (ptbr_udf.so)
   for texts in ISO8859_1; run it once per database:
     isql -user SYSDBA -password <password> -ch UTF8 -i install_iso8859_1.sql <database>
     (isql-fb on Debian; or ISC_USER and ISC_PASSWORD set)
   It changes everything or nothing: on a database that already has a function
   of one of these names it stops, says which, and declares none. Before it
   commits it calls each function's declaration once: where the engine
   cannot (a module it may not load or does not find), it undoes everything
   and says what to set and where. It grants EXECUTE on them to PUBLIC. It
   sets BAIL ON and leaves it so; AUTODDL is ON at its end, as isql starts. */

SET BAIL ON;
SET AUTODDL OFF;

/* The comments these scripts store are Portuguese, written in UTF-8: read
   over an attachment of another charset they would be stored garbled. */
SET TERM ^;
EXECUTE BLOCK RETURNS (ptbr_udf VARCHAR(300)) AS
  DECLARE stop INTEGER;
BEGIN
  SELECT 'ptbr_udf: nothing was changed; this attachment''s charset is ' ||
         TRIM(c.rdb$character_set_name) ||
         ', and this script is written in UTF-8: run it again with -ch UTF8 (isql -user <user> -password <password> -ch UTF8 -i <script> <database>)'
    FROM mon$attachments a
    JOIN rdb$character_sets c ON c.rdb$character_set_id = a.mon$character_set_id
   WHERE a.mon$attachment_id = CURRENT_CONNECTION AND c.rdb$character_set_name <> 'UTF8'
    INTO ptbr_udf;
  IF (ptbr_udf IS NOT NULL) THEN
  BEGIN
    SUSPEND;
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
END^
SET TERM ;^

/* Firebird 6.0 kills its own process when a CSTRING function is called
   inside an ordinary expression (char_length(str('abc')), WHERE str('abc') =
   'abc'; Firebird issue 9086): there the UDF edition is refused before
   anything changes. */
SET TERM ^;
EXECUTE BLOCK RETURNS (ptbr_udf VARCHAR(500)) AS
  DECLARE version VARCHAR(30);
  DECLARE stop INTEGER;
BEGIN
  version = RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION');
  IF (CAST(SUBSTRING(version FROM 1 FOR POSITION('.' IN version) - 1) AS INTEGER) >= 6) THEN
  BEGIN
    ptbr_udf = 'ptbr_udf: nothing was changed; Firebird ' || version ||
               ' cannot run the UDF edition: a CSTRING function kills the server process inside' ||
               ' ordinary expressions (Firebird issue 9086); install the UDR edition instead: libptbr_udr.so in the server''s plugins/udr, then install_udr_iso8859_1.sql';
    SUSPEND;
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
END^
SET TERM ;^

/* Replication (Firebird 4 and later). On a replica nothing is changed: its
   primary's replication brings every change, and a change made here would
   make it differ from its primary (a read-only replica refuses it half-way,
   "attempted update during read-only transaction"). On a published
   database, what each replica needs before this script's change reaches it
   is said before anything is changed: a replica applies the change as it
   comes, and one whose server cannot load a module stops there and holds
   back every later change, while this side reports success. Firebird 2.5
   and 3 have no replication: nothing is asked there. */
SET TERM ^;
EXECUTE BLOCK RETURNS (ptbr_udf BLOB SUB_TYPE TEXT) AS
  DECLARE replica_mode INTEGER = 0;
  DECLARE published INTEGER = 0;
  DECLARE needs BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
  DECLARE found BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
  DECLARE query VARCHAR(30000) CHARACTER SET NONE;
  DECLARE risky VARCHAR(63);
  DECLARE risky_table VARCHAR(63);
  DECLARE stop INTEGER;
  DECLARE gc_policy VARCHAR(200) =
    'GCPolicy = cooperative, for this database in its databases.conf or in its firebird.conf, then a restart';
BEGIN
  IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') STARTING WITH '2.'
      OR RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') STARTING WITH '3.') THEN
    EXIT;
  EXECUTE STATEMENT 'SELECT mon$replica_mode FROM mon$database' INTO replica_mode;
  IF (replica_mode > 0) THEN
  BEGIN
    ptbr_udf = 'ptbr_udf: nothing was changed; this database is a ' ||
      TRIM(IIF(replica_mode = 1, 'read-only', 'read-write')) || ' replica: run install_iso8859_1.sql on its primary' ||
      ' (replication brings the change here), and here check_replica.sql, which changes nothing:' ||
      ' isql -user <user> -password <password> -ch UTF8 -i check_replica.sql <this database>';
    SUSPEND;
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
  EXECUTE STATEMENT 'SELECT COUNT(*) FROM rdb$publications WHERE rdb$active_flag = 1' INTO published;
  IF (published = 0) THEN
    EXIT;
  /* What each replica's server needs for this script's change: its module
     (udf: udf, udr, or none for the uninstall), the garbage
     collector policy where the UDR edition comes (naming the indexes that
     will need it, where the script switches functions in place: 0),
     and no client attached while functions are switched under it
     (0). */
  IF ('udf' = 'udf') THEN
    needs = 'ptbr_udf.so in a folder that a line UdfAccess = Restrict <folder> of its firebird.conf' ||
      ' names (never Full)';
  ELSE IF ('udf' = 'udr') THEN
  BEGIN
    needs = 'libptbr_udr.so in its plugins/udr';
    IF (0 = 0) THEN
      needs = needs || '; and ' || gc_policy || ' before an expression index uses the functions: under' ||
        ' the default policy its server crashes applying an UPDATE of such a table (Firebird issue 6843)';
    ELSE
    BEGIN

      needs = needs || '; ' ||
        IIF(found IS NULL, gc_policy || ' before an expression index uses the functions',
            gc_policy || ': the functions are needed by ' || found || ', and under the default' ||
            ' policy its server crashes applying an UPDATE of those tables (Firebird issue 6843)');
    END
  END
  IF (0 = 1) THEN
    needs = needs || '; no client attached to it while the change arrives (one attached before it' ||
      ' that then calls a procedure using the functions takes that server down): disconnect them first';
  /* Firebird 4 keeps its replication attachments open after a replicated UDR
     declaration. */
  IF (0 = 1 AND RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') STARTING WITH '4.') THEN
    needs = needs || '; and, once the change is applied there, a restart of that server: Firebird 4' ||
      ' keeps its replication attachments open after a replicated UDR declaration, and a failover' ||
      ' (gfix -replica none) fails (object ... is in use) until then';
  IF (needs IS NOT NULL) THEN
  BEGIN
    ptbr_udf = 'ptbr_udf: this database is published (replication): before this change reaches a' ||
      ' replica, the replica''s server needs ' || needs || '; then run on each replica' ||
      ' isql -user <user> -password <password> -ch UTF8 -i check_replica.sql <replica>, which changes' ||
      ' nothing and says what is' ||
      ' missing: a replica that cannot apply the change stops there, and only its' ||
      ' replication.log says so';
    SUSPEND;
  END
END^
SET TERM ;^

/* What stops the script, said first: the engine's error after it can only
   carry a short text. A search that finds nothing prints nothing. A function
   of a package does not count; Firebird 2.5 has no packages, nor the column
   that names a function's, so the search asks for it from 3.0 on only. */
SET TERM ^;
EXECUTE BLOCK RETURNS (ptbr_udf BLOB SUB_TYPE TEXT) AS
  DECLARE name CHAR(63);
  DECLARE module VARCHAR(255);
  DECLARE entrypoint VARCHAR(255);
  DECLARE wrapper INTEGER;
  DECLARE others INTEGER = 0;
  DECLARE found VARCHAR(255) = '';
  DECLARE standalone INTEGER;
  DECLARE outside_packages VARCHAR(40) = '';
  DECLARE kept INTEGER;
BEGIN
  IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT STARTING WITH '2.') THEN
    outside_packages = ' AND rdb$package_name IS NULL';
  /* ptbr_udf's: the UDF edition's, the UDR edition's, or the rollback's PSQL
     function over the UDF edition. */
  FOR SELECT f.rdb$function_name, f.rdb$module_name, f.rdb$entrypoint, IIF(EXISTS(SELECT 1 FROM rdb$dependencies w
                   WHERE w.rdb$dependent_name = f.rdb$function_name AND w.rdb$dependent_type = 15
                     AND w.rdb$depended_on_type = 15
                     AND w.rdb$depended_on_name = 'PTBR_UDF_' || TRIM(f.rdb$function_name)), 1, 0)
        FROM rdb$functions f
       WHERE f.rdb$function_name IN ('STR', 'TIRAR_ACENTO', 'TRIM_ALL', 'MID', 'LOWER_CASE', 'VAL', 'FORMATAR_VALOR') ORDER BY f.rdb$function_name
        INTO name, module, entrypoint, wrapper DO
  BEGIN
    EXECUTE STATEMENT ('SELECT COUNT(*) FROM rdb$functions WHERE rdb$function_name = ?' ||
                       outside_packages) (name) INTO standalone;
    IF (standalone = 0 OR POSITION(', ' || TRIM(name) || ',' IN ', ' || found || ',') > 0) THEN
      standalone = 0;
    ELSE
    BEGIN
      IF (found = '') THEN
        found = TRIM(name);
      ELSE
        found = found || ', ' || TRIM(name);
      IF (NOT (module IS NOT DISTINCT FROM 'ptbr_udf' OR entrypoint STARTING WITH 'ptbr_udr!' OR wrapper = 1)) THEN
        others = others + 1;
    END
  END
  IF (found <> '') THEN
  BEGIN
    ptbr_udf = 'ptbr_udf: nothing was declared; this database already has ' || found ||
               ' (' || TRIM(IIF(others = 0, 'a migrate_to_udr_*.sql script takes them over and declares the rest;',
                                'not all of them ptbr_udf''s: drop or rename the others first;')) ||
               ' uninstall.sql removes the ptbr_udf functions)';
    SUSPEND;
  END
  kept = RDB$SET_CONTEXT('USER_TRANSACTION', 'PTBR_UDF_FOUND', found);
END^

EXECUTE BLOCK AS
  DECLARE stop INTEGER;
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'PTBR_UDF_FOUND') <> '') THEN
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
COMMENT ON EXTERNAL FUNCTION str IS
  'ptbr_udf 1.1.0: cópia do texto; NULL vira texto vazio. str(NULL) = ''''';
COMMENT ON EXTERNAL FUNCTION tirar_acento IS
  'ptbr_udf 1.1.0: o texto em maiúsculas, sem os acentos do português. tirar_acento(''São Paulo'') = ''SAO PAULO''';
COMMENT ON EXTERNAL FUNCTION trim_all IS
  'ptbr_udf 1.1.0: tira os espaços do início e do fim e deixa um só espaço entre as palavras. trim_all(''  a   b '') = ''a b''';
COMMENT ON EXTERNAL FUNCTION mid IS
  'ptbr_udf 1.1.0: os caracteres de TEXTO da posição INICIO até FIM (contando de 1, as duas incluídas); ''incorrect !!!'' se INICIO < 1 ou INICIO > FIM. mid(''abcdef'', 2, 4) = ''bcd''';
COMMENT ON EXTERNAL FUNCTION lower_case IS
  'ptbr_udf 1.1.0: só as letras A-Z viram minúsculas; as maiúsculas acentuadas ficam como estão. lower_case(''ÁGUA Boa'') = ''Água boa''';
COMMENT ON EXTERNAL FUNCTION val IS
  'ptbr_udf 1.1.0: o número sem mudança; -0 vira 0 e NULL vira 0';
COMMENT ON EXTERNAL FUNCTION formatar_valor IS
  'ptbr_udf 1.1.0: trunca NUMERO (em direção a zero) para um múltiplo de 1/FATOR, sem arredondar. formatar_valor(1.239, 100) = 1.23';
/* Every user may call them, as any built-in function (REVOKE EXECUTE ON
   FUNCTION <name> FROM PUBLIC, then GRANT to whom you choose, narrows it). */
SET TERM ^;
EXECUTE BLOCK AS
BEGIN
  IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT STARTING WITH '2.') THEN
  BEGIN
    EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION str TO PUBLIC';
    EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION tirar_acento TO PUBLIC';
    EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION trim_all TO PUBLIC';
    EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION mid TO PUBLIC';
    EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION lower_case TO PUBLIC';
    EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION val TO PUBLIC';
    EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION formatar_valor TO PUBLIC';
  END
END^
SET TERM ;^

/* Each function's declaration is called once before anything is committed:
   one that the engine cannot run (a module it may not load or does not
   find) is undone with everything else this script did, and said why, the
   engine's own error after it. Each is called as a twin, the same
   declaration under a name of its own, made, called and dropped in
   autonomous transactions: the engine crashes as the attachment ends when a
   UDR made or altered in a transaction is called before that transaction
   commits and the attachment then loads another UDR module (Firebird's own
   udf_compat), and until this transaction commits the attachment answers a
   name it has called with the edition it held before. */
SET TERM ^;
EXECUTE BLOCK RETURNS (ptbr_udf BLOB SUB_TYPE TEXT) AS
  DECLARE failed VARCHAR(300) = '';
  DECLARE first_call VARCHAR(300);
  DECLARE result VARCHAR(100);
  DECLARE stop INTEGER;
  DECLARE udf_access VARCHAR(300) = '';
BEGIN
  /* A run that found the database as it leaves it has changed nothing to
     try, and makes no twin either: it writes nothing (on a read-only
     database too). */
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'PTBR_UDF_UNCHANGED') = '1') THEN
    EXIT;
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_STR')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_STR';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TIRAR_ACENTO')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_TIRAR_ACENTO';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TRIM_ALL')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_TRIM_ALL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_MID')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_MID';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_LOWER_CASE')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_LOWER_CASE';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_VAL')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_VAL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_FORMATAR_VALOR')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_FORMATAR_VALOR';

  BEGIN
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'DECLARE EXTERNAL FUNCTION PTBR_UDF$CALL_STR CSTRING(32767) CHARACTER SET ISO8859_1 NULL RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT ENTRY_POINT ''str'' MODULE_NAME ''ptbr_udf''';
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'SELECT CAST(PTBR_UDF$CALL_STR(''a'') AS VARCHAR(100)) FROM rdb$database' INTO result;
    WHEN ANY DO
    BEGIN
      failed = IIF(failed = '', 'STR', failed || ', STR');
      first_call = COALESCE(first_call, 'SELECT CAST(PTBR_UDF$CALL_STR(''a'') AS VARCHAR(100)) FROM rdb$database');
    END
  END
  BEGIN
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'DECLARE EXTERNAL FUNCTION PTBR_UDF$CALL_TIRAR_ACENTO CSTRING(32767) CHARACTER SET ISO8859_1 NULL RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT ENTRY_POINT ''tirar_acento'' MODULE_NAME ''ptbr_udf''';
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'SELECT CAST(PTBR_UDF$CALL_TIRAR_ACENTO(''a'') AS VARCHAR(100)) FROM rdb$database' INTO result;
    WHEN ANY DO
    BEGIN
      failed = IIF(failed = '', 'TIRAR_ACENTO', failed || ', TIRAR_ACENTO');
      first_call = COALESCE(first_call, 'SELECT CAST(PTBR_UDF$CALL_TIRAR_ACENTO(''a'') AS VARCHAR(100)) FROM rdb$database');
    END
  END
  BEGIN
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'DECLARE EXTERNAL FUNCTION PTBR_UDF$CALL_TRIM_ALL CSTRING(32767) CHARACTER SET ISO8859_1 NULL RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT ENTRY_POINT ''trim_all'' MODULE_NAME ''ptbr_udf''';
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'SELECT CAST(PTBR_UDF$CALL_TRIM_ALL(''a'') AS VARCHAR(100)) FROM rdb$database' INTO result;
    WHEN ANY DO
    BEGIN
      failed = IIF(failed = '', 'TRIM_ALL', failed || ', TRIM_ALL');
      first_call = COALESCE(first_call, 'SELECT CAST(PTBR_UDF$CALL_TRIM_ALL(''a'') AS VARCHAR(100)) FROM rdb$database');
    END
  END
  BEGIN
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'DECLARE EXTERNAL FUNCTION PTBR_UDF$CALL_MID CSTRING(32767) CHARACTER SET ISO8859_1 NULL, SMALLINT, SMALLINT RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT ENTRY_POINT ''mid'' MODULE_NAME ''ptbr_udf''';
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'SELECT CAST(PTBR_UDF$CALL_MID(''a'', 1, 1) AS VARCHAR(100)) FROM rdb$database' INTO result;
    WHEN ANY DO
    BEGIN
      failed = IIF(failed = '', 'MID', failed || ', MID');
      first_call = COALESCE(first_call, 'SELECT CAST(PTBR_UDF$CALL_MID(''a'', 1, 1) AS VARCHAR(100)) FROM rdb$database');
    END
  END
  BEGIN
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'DECLARE EXTERNAL FUNCTION PTBR_UDF$CALL_LOWER_CASE CSTRING(32767) CHARACTER SET ISO8859_1 NULL RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT ENTRY_POINT ''lower_case'' MODULE_NAME ''ptbr_udf''';
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'SELECT CAST(PTBR_UDF$CALL_LOWER_CASE(''a'') AS VARCHAR(100)) FROM rdb$database' INTO result;
    WHEN ANY DO
    BEGIN
      failed = IIF(failed = '', 'LOWER_CASE', failed || ', LOWER_CASE');
      first_call = COALESCE(first_call, 'SELECT CAST(PTBR_UDF$CALL_LOWER_CASE(''a'') AS VARCHAR(100)) FROM rdb$database');
    END
  END
  BEGIN
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'DECLARE EXTERNAL FUNCTION PTBR_UDF$CALL_VAL DOUBLE PRECISION RETURNS DOUBLE PRECISION BY VALUE ENTRY_POINT ''val'' MODULE_NAME ''ptbr_udf''';
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'SELECT CAST(PTBR_UDF$CALL_VAL(1.5) AS VARCHAR(100)) FROM rdb$database' INTO result;
    WHEN ANY DO
    BEGIN
      failed = IIF(failed = '', 'VAL', failed || ', VAL');
      first_call = COALESCE(first_call, 'SELECT CAST(PTBR_UDF$CALL_VAL(1.5) AS VARCHAR(100)) FROM rdb$database');
    END
  END
  BEGIN
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'DECLARE EXTERNAL FUNCTION PTBR_UDF$CALL_FORMATAR_VALOR DOUBLE PRECISION, INTEGER RETURNS DOUBLE PRECISION BY VALUE ENTRY_POINT ''formatar_valor'' MODULE_NAME ''ptbr_udf''';
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'SELECT CAST(PTBR_UDF$CALL_FORMATAR_VALOR(1.5, 100) AS VARCHAR(100)) FROM rdb$database' INTO result;
    WHEN ANY DO
    BEGIN
      failed = IIF(failed = '', 'FORMATAR_VALOR', failed || ', FORMATAR_VALOR');
      first_call = COALESCE(first_call, 'SELECT CAST(PTBR_UDF$CALL_FORMATAR_VALOR(1.5, 100) AS VARCHAR(100)) FROM rdb$database');
    END
  END

  IF (failed <> '') THEN
  BEGIN
    /* What this server's UdfAccess is and where it comes from (Firebird 4
       and later say, to SYSDBA and RDB$ADMIN). */
    IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT STARTING WITH '2.'
        AND RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT STARTING WITH '3.') THEN
      EXECUTE STATEMENT 'SELECT FIRST 1 '' (this server has UdfAccess = '' || TRIM(rdb$config_value) ||
                        COALESCE('' from '' || TRIM(rdb$config_source), '', its default'') || '')''
                          FROM rdb$config WHERE rdb$config_name = ''UdfAccess'''
        INTO udf_access;
    ptbr_udf = 'ptbr_udf: undone, nothing was changed; the engine cannot call ' || failed ||
               '; ' || 'ptbr_udf.so (ptbr_udf.dll on Windows) loads only from a folder that the server''s UdfAccess line allows' || udf_access ||
      ': put it in the UDF folder of the Firebird installation (/usr/lib/x86_64-linux-gnu/firebird/3.0/UDF on Debian,' ||
      ' /opt/firebird/UDF, C:\Program Files\Firebird\Firebird_5_0\UDF) and have the first UdfAccess line of its' ||
      ' firebird.conf (/etc/firebird/3.0/firebird.conf on Debian, /opt/firebird/firebird.conf), or of this' ||
      ' database''s entry in databases.conf beside it, read UdfAccess = Restrict UDF (Debian ships' ||
      ' UdfAccess = None, and None is the default from Firebird 3 on); restart the server, then run this again';
    SUSPEND;
    /* The engine's own error, once the twins are gone. */
    BEGIN
      IN AUTONOMOUS TRANSACTION DO
        EXECUTE STATEMENT first_call INTO result;
      WHEN ANY DO
      BEGIN
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_STR')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_STR';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TIRAR_ACENTO')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_TIRAR_ACENTO';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TRIM_ALL')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_TRIM_ALL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_MID')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_MID';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_LOWER_CASE')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_LOWER_CASE';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_VAL')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_VAL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_FORMATAR_VALOR')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_FORMATAR_VALOR';

        EXCEPTION;
      END
    END
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_STR')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_STR';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TIRAR_ACENTO')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_TIRAR_ACENTO';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TRIM_ALL')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_TRIM_ALL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_MID')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_MID';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_LOWER_CASE')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_LOWER_CASE';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_VAL')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_VAL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_FORMATAR_VALOR')) THEN
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION PTBR_UDF$CALL_FORMATAR_VALOR';

END^
SET TERM ;^

COMMIT;
SELECT CAST('ptbr_udf: declared the 7 functions of the UDF edition (ptbr_udf.so), texts CSTRING(32767) CHARACTER SET ISO8859_1'
            AS VARCHAR(300)) AS ptbr_udf
  FROM rdb$database;
SET AUTODDL ON;
