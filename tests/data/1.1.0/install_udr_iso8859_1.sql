/* Declares the ptbr_udf 1.1.0 functions of the UDR edition (libptbr_udr.so), texts up to 1024 characters
   for texts in ISO8859_1; run it once per database:
     isql -user SYSDBA -password <password> -ch UTF8 -i install_udr_iso8859_1.sql <database>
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
      TRIM(IIF(replica_mode = 1, 'read-only', 'read-write')) || ' replica: run install_udr_iso8859_1.sql on its primary' ||
      ' (replication brings the change here), and here check_replica.sql, which changes nothing:' ||
      ' isql -user <user> -password <password> -ch UTF8 -i check_replica.sql <this database>';
    SUSPEND;
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
  EXECUTE STATEMENT 'SELECT COUNT(*) FROM rdb$publications WHERE rdb$active_flag = 1' INTO published;
  IF (published = 0) THEN
    EXIT;
  /* What each replica's server needs for this script's change: its module
     (udr: udf, udr, or none for the uninstall), the garbage
     collector policy where the UDR edition comes (naming the indexes that
     will need it, where the script switches functions in place: 0),
     and no client attached while functions are switched under it
     (0). */
  IF ('udr' = 'udf') THEN
    needs = 'ptbr_udf.so in a folder that a line UdfAccess = Restrict <folder> of its firebird.conf' ||
      ' names (never Full)';
  ELSE IF ('udr' = 'udr') THEN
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
  'ptbr_udf 1.1.0 (UDR): cópia do texto; NULL vira texto vazio. str(NULL) = ''''';
COMMENT ON FUNCTION tirar_acento IS
  'ptbr_udf 1.1.0 (UDR): o texto em maiúsculas, sem os acentos do português. tirar_acento(''São Paulo'') = ''SAO PAULO''';
COMMENT ON FUNCTION trim_all IS
  'ptbr_udf 1.1.0 (UDR): tira os espaços do início e do fim e deixa um só espaço entre as palavras. trim_all(''  a   b '') = ''a b''';
COMMENT ON FUNCTION mid IS
  'ptbr_udf 1.1.0 (UDR): os caracteres de TEXTO da posição INICIO até FIM (contando de 1, as duas incluídas); ''incorrect !!!'' se INICIO < 1 ou INICIO > FIM. mid(''abcdef'', 2, 4) = ''bcd''';
COMMENT ON FUNCTION lower_case IS
  'ptbr_udf 1.1.0 (UDR): só as letras A-Z viram minúsculas; as maiúsculas acentuadas ficam como estão. lower_case(''ÁGUA Boa'') = ''Água boa''';
COMMENT ON FUNCTION val IS
  'ptbr_udf 1.1.0 (UDR): o número sem mudança; -0 vira 0 e NULL vira 0';
COMMENT ON FUNCTION formatar_valor IS
  'ptbr_udf 1.1.0 (UDR): trunca NUMERO (em direção a zero) para um múltiplo de 1/FATOR, sem arredondar. formatar_valor(1.239, 100) = 1.23';
/* Every user may call them, as any built-in function (REVOKE EXECUTE ON
   FUNCTION <name> FROM PUBLIC, then GRANT to whom you choose, narrows it). */
GRANT EXECUTE ON FUNCTION str TO PUBLIC;
GRANT EXECUTE ON FUNCTION tirar_acento TO PUBLIC;
GRANT EXECUTE ON FUNCTION trim_all TO PUBLIC;
GRANT EXECUTE ON FUNCTION mid TO PUBLIC;
GRANT EXECUTE ON FUNCTION lower_case TO PUBLIC;
GRANT EXECUTE ON FUNCTION val TO PUBLIC;
GRANT EXECUTE ON FUNCTION formatar_valor TO PUBLIC;

/* The guard, ptbr_udf 1.1.0. Under a garbage collector policy that
   crashes the engine when it computes an index key through a UDR (Firebird
   issue 6843), it refuses the DDL statement that would leave such an index:
   one made, or one whose table, computed columns, domains or routines were
   changed so that it would need a UDR. DDL that adds no such index passes,
   even beside an index at risk that is already there (check_gc.sql lists
   those). It looks at nothing under a safe policy, nor at a statement that
   cannot make or change an index, a table, a domain, a view or a routine.
   The scripts make it with its exception, and mark its text with the
   digest below. */
/* That guard made, or brought up to this release: each of its parts only
   where it is missing or not as this release makes it, so that a run that
   finds it so changes nothing (no DDL statement, and no write on a read-only
   database). The trigger's text carries the digest of its source, which
   tells whether it is this release's. */
SET TERM ^;
EXECUTE BLOCK AS
  DECLARE guard BLOB SUB_TYPE TEXT CHARACTER SET UTF8 = '';
  DECLARE message VARCHAR(1021) CHARACTER SET UTF8 =
    'ptbr_udf: this would have the garbage collector compute a UDR (Firebird issue 6843)';
  DECLARE description VARCHAR(1000) CHARACTER SET UTF8 =
    'ptbr_udf 1.1.0 (UDR): recusa índices que fariam a coleta de lixo (garbage collection) chamar uma UDR com GCPolicy combined ou background (issue 6843 do Firebird); o uninstall.sql a remove';
  DECLARE definer INTEGER = 1;
  DECLARE outcome VARCHAR(20) = 'kept';
  DECLARE said INTEGER;
BEGIN
  said = RDB$SET_CONTEXT('USER_SESSION', 'PTBR_UDF_GUARD', NULL);
  /* It guards the UDR edition: with none of its functions declared (the UDF
     edition, or the rollback's PSQL functions over it) it is not made. */
  IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$entrypoint STARTING WITH 'ptbr_udr!')) THEN
    EXIT;
  IF (NOT EXISTS(SELECT 1 FROM rdb$exceptions
                  WHERE rdb$exception_name = 'PTBR_UDR_GC_UNSAFE' AND rdb$message = :message)) THEN
  BEGIN
    EXECUTE STATEMENT 'CREATE OR ALTER EXCEPTION ptbr_udr_gc_unsafe ''' || message || '''';
    outcome = 'installed';
  END
  /* Firebird 4 and later run it with its owner's rights, which read the
     policy in RDB$CONFIG and raise its exception for any user who may run
     DDL. */
  IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT SIMILAR TO '[23].%') THEN
    EXECUTE STATEMENT 'SELECT COUNT(*) FROM rdb$triggers
                        WHERE rdb$trigger_name = ''PTBR_UDR_GC_GUARD'' AND rdb$sql_security'
      INTO definer;
  IF (definer = 0 OR NOT EXISTS(SELECT 1 FROM rdb$triggers
                                 WHERE rdb$trigger_name = 'PTBR_UDR_GC_GUARD' AND rdb$trigger_inactive = 0
                                   AND rdb$trigger_source CONTAINING 'ptbr_udf guard 570bf88274cbe159acb36e94fcd808a9a423d14a')) THEN
  BEGIN
    guard = guard || 'CREATE OR ALTER TRIGGER ptbr_udr_gc_guard ACTIVE AFTER ANY DDL STATEMENT POSITION 32000 AS
  /* ptbr_udf guard 570bf88274cbe159acb36e94fcd808a9a423d14a */
  DECLARE object_type VARCHAR(63);
  DECLARE object_name VARCHAR(63);
  DECLARE problem VARCHAR(300);
  DECLARE policy VARCHAR(50);
  DECLARE server_mode VARCHAR(50);
  DECLARE only_table VARCHAR(63);
  DECLARE only_index VARCHAR(63);
  DECLARE unseen SMALLINT = 0;
  DECLARE uses BLOB SUB_TYPE TEXT = ''|'';
  DECLARE sql_text BLOB SUB_TYPE TEXT;
  DECLARE token VARCHAR(300);
  DECLARE word VARCHAR(300);
  DECLARE previous VARCHAR(300);
  DECLARE every_word VARCHAR(2100) = ''|'';
  DECLARE subquery SMALLINT = 0;
  DECLARE unreadable SMALLINT = 0;
  DECLARE candidates INTEGER;
  DECLARE first SMALLINT;
  DECLARE blr BLOB;
  DECLARE source BLOB SUB_TYPE TEXT;
  DECLARE words VARCHAR(8191);
  DECLARE kind CHAR(1);
  DECLARE name VARCHAR(63);
  DECLARE risky VARCHAR(63);
  DECLARE risky_table VARCHAR(63);
  DECLARE found VARCHAR(700) = '''';
  DECLARE more INTEGER = 0;
  DECLARE query VARCHAR(30000) CHARACTER SET NONE;
  /* The objects `blr` uses, of those an expression may use: functions,
     procedures and packages, tables and views, domains with a CHECK; looked
     up by the words of its source (|word|word|, each a name it may use), or
     among all of them where there is no source. Each name in BLR is written
     after its length; the bytes before it tell a use from a field of the
     same name (blr_field, 23, then a context below 74, the first verb that
     names an object) or from a packaged function''s own name (a function
     outside a package is called by blr_function, 100, or, on Firebird 6, by
     blr_invoke_function''s name, 3). */
  DECLARE PROCEDURE names_used_by (blr BLOB, words VARCHAR(8191))
    RETURNS (kind CHAR(1), name VARCHAR(63)) AS
    DECLARE word VARCHAR(63);
    DECLARE found BLOB SUB_TYPE TEXT = ''|'';
    DECLARE pattern VARCHAR(64) CHARACTER SET OCTETS;
    DECLARE p INTEGER;
    DECLARE before1 INTEGER;
    DECLARE before2 INTEGER;
  BEGIN
    /* The objects of those names (or all), as |kind:name|... */
    IF (words IS NULL) THEN
      FOR SELECT kind, name
            FROM (SELECT ''F'', TRIM(rdb$function_name) FROM rdb$functions WHERE rdb$package_name IS NULL
                  UNION ALL SELECT ''P'', TRIM(rdb$procedure_name) FROM rdb$procedures WHERE rdb$package_name IS NULL
                  UNION ALL SELECT ''K'', TRIM(rdb$package_name) FROM rdb$packages
                  UNION ALL SELECT ''R'', TRIM(rdb$relation_name) FROM rdb$relations
                  UNION ALL SELECT ''D'', TRIM(rdb$field_name) FROM rdb$fields WHERE rdb$validation_blr IS NOT NULL)
                 AS n (kind, name)
           WHERE POSITION(ASCII_CHAR(OCTET_LENGTH(name)) || name IN :blr) > 0
            INTO kind, name DO
        found = found || kind || '':'' || name || ''|'';
    ELSE
      WHILE (CHAR_LENGTH(words) > 1) DO
      BEGIN
        word = SUBSTRING(words FROM 2 FOR POSITION(''|'', words, 2) - 2);
        words = SUBSTRING(words FROM POSITION(''|'', words, 2));
        FOR SELECT kind, name
              FROM (SELECT ''F'', TRIM(rdb$function_name) FROM rdb$functions
                     WHERE rdb$function_name = :word AND rdb$package_name IS NULL
                    UNION ALL SELECT ''P'', TRIM(rdb$procedure_name) FROM rdb$procedures
                     WHERE rdb$procedure_name = :word AND rdb$package_name IS NULL
                    UNION ALL SELECT ''K'', TRIM(rdb$package_name) FROM rdb$packages WHERE rdb$package_name = :word
                    UNION ALL SELECT ''R'', TRIM(rdb$relation_name) FROM rdb$relations WHERE rdb$relation_name = :word
                    UNION ALL SELECT ''D'', TRIM(rdb$field_name) FROM rdb$fields
                     WHERE rdb$field_name = :word AND rdb$validation_blr IS NOT NULL)
                   AS n (kind, name)
              INTO kind, name DO
          found = found || kind || '':'' || name || ''|'';
      END
    /* ...and of those, each the BLR uses. */
  ';
    guard = guard || '  WHILE (CHAR_LENGTH(found) > 1) DO
    BEGIN
      kind = SUBSTRING(found FROM 2 FOR 1);
      name = SUBSTRING(found FROM 4 FOR POSITION(''|'', found, 2) - 4);
      found = SUBSTRING(found FROM POSITION(''|'', found, 2));
      pattern = ASCII_CHAR(OCTET_LENGTH(name)) || name;
      p = POSITION(pattern IN blr);
      WHILE (p > 0) DO
      BEGIN
        before1 = ASCII_VAL(CAST(SUBSTRING(blr FROM p - 1 FOR 1) AS CHAR(1) CHARACTER SET OCTETS));
        before2 = IIF(p > 2, ASCII_VAL(CAST(SUBSTRING(blr FROM p - 2 FOR 1) AS CHAR(1) CHARACTER SET OCTETS)), -1);
        IF (NOT (before2 = 23 AND before1 < 74) AND (kind <> ''F'' OR before1 IN (100, 3))) THEN
        BEGIN
          SUSPEND;
          p = 0;
        END
        ELSE
          p = POSITION(pattern, blr, p + 1);
      END
    END
  END
  /* The names in an SQL text, each with the tokens before and after it (a
     name marked by a leading "): a regular identifier upper-cased, a quoted
     one as written; comments and literals (q''...'' too) left out. */
  DECLARE PROCEDURE tokens_of (statement VARCHAR(8001))
    RETURNS (word VARCHAR(300), before VARCHAR(300), after VARCHAR(300)) AS
    DECLARE i INTEGER = 1;
    DECLARE c VARCHAR(1);
    DECLARE token VARCHAR(8002);
    DECLARE closing VARCHAR(2);
  BEGIN
    statement = statement || '' '';
    WHILE (i <= CHAR_LENGTH(statement)) DO
    BEGIN
      c = SUBSTRING(statement FROM i FOR 1);
      token = NULL;
      IF (c IN ('' '', ASCII_CHAR(9), ASCII_CHAR(10), ASCII_CHAR(13))) THEN
        i = i + 1;
      ELSE IF (SUBSTRING(statement FROM i FOR 2) = ''--'') THEN
      BEGIN
        i = POSITION(ASCII_CHAR(10), statement, i);
        IF (i = 0) THEN i = CHAR_LENGTH(statement) + 1;
      END
      ELSE IF (SUBSTRING(statement FROM i FOR 2) = ''/*'') THEN
      BEGIN
        i = POSITION(''*/'', statement, i + 2);
        i = IIF(i = 0, CHAR_LENGTH(statement) + 1, i + 2);
      END
      ELSE IF (c = '''''''' OR (UPPER(c) = ''Q'' AND SUBSTRING(statement FROM i + 1 FOR 1) = '''''''')) THEN
      BEGIN
        IF (c = '''''''') THEN
        BEGIN
          i = i + 1;
          closing = '''''''';
        END
        ELSE
        BEGIN
          closing = SUBSTRING(statement FROM i + 2 FOR 1);
          closing = DECODE(closing, ''('', '')'', ''['', '']'', ''{'', ''}'', ''<'', ''>'', closing) || '''''''';
          i = i + 3;
        END
        WHILE (i <= CHAR_LENGTH(statement) AND token IS NULL) DO
        BEGIN
          IF (SUBSTRING(statement FROM i FOR CHAR_LENGTH(closing)) <> closing) THEN
            i = i + 1;
          ELSE IF (closing = '''''''' AND SUBSTRING(statement FROM i + 1 FOR 1) = '''''''') THEN
            i = i + 2;
          ELSE
          BEGIN
            i = i + CHAR_LENGTH(closing);
            token = '''''''';
          END
        END
        token = '''''''';
      END
      ELSE IF (c = ''"'') THEN
      BEGIN
        token = '''';
        i = i + 1;
        WHILE (i <= CHAR_LENGTH(statement) AND NOT (SUBSTRING(statement FROM i FOR 1) = ''"''
                                                AND SUBSTRING(statement FROM i + 1 FOR 1) <> ''"'')) DO
        BEGIN
          token = token || SUBSTRING(statement FROM i FOR 1);
          i = i + IIF(SUBSTRING(statement FROM i FOR 2) = ''""'', 2, 1);
        END
        i = i + 1;
        token = ''"'' || token;
      END
      ELSE IF (c SIMILAR TO ''[A-Za-z0-9_$]'' OR ASCII_VAL(c) > 127) THEN
      BEGIN
        token = ''"'';
        WHILE (c SIMILAR TO ''[A-Za-z0-9_$]'' OR ASCII_VAL(c) > 127) DO
        BEGIN
          token = token || UPPER(c);
          i = i + 1;
          c = SUBSTRING(statement FROM i FOR 1);
        END
      END
      ELSE
      BEGIN
        token = c;
        i = i + 1;
      END
      /* A name, marked by a leading ", is given with the tokens around it. */
      IF (token IS NOT NULL) THEN
      BEGIN
        IF (word IS NOT NULL) THEN
        BEGIN
          after = SUBSTRING(token FROM 1 FOR 300);
          SUSPEND;
          before = SUBSTRING(''"'' || word FROM 1 FOR 300);
          word = NULL;
       ';
    guard = guard || ' END
        IF (token NOT STARTING WITH ''"'') THEN
          before = SUBSTRING(token FROM 1 FOR 300);
        ELSE
          word = SUBSTRING(token FROM 2 FOR 300);
      END
    END
  END
BEGIN
  object_type = RDB$GET_CONTEXT(''DDL_TRIGGER'', ''OBJECT_TYPE'');
  object_name = RDB$GET_CONTEXT(''DDL_TRIGGER'', ''OBJECT_NAME'');
  IF (RDB$GET_CONTEXT(''DDL_TRIGGER'', ''EVENT_TYPE'') = ''DROP''
      OR object_type NOT IN (''TABLE'', ''VIEW'', ''INDEX'', ''DOMAIN'', ''FUNCTION'', ''PROCEDURE'',
                             ''PACKAGE'', ''PACKAGE BODY'')) THEN
    EXIT;
  /* SET STATISTICS (an ALTER INDEX event) changes no key. */
  IF (object_type = ''INDEX'' AND RDB$GET_CONTEXT(''DDL_TRIGGER'', ''EVENT_TYPE'') = ''ALTER'') THEN
  BEGIN
    sql_text = RDB$GET_CONTEXT(''DDL_TRIGGER'', ''SQL_TEXT'');
    FOR SELECT FIRST 1 word FROM tokens_of(CAST(SUBSTRING(:sql_text FROM 1 FOR 2000) AS VARCHAR(2000)))
        INTO word DO
      IF (word = ''SET'') THEN EXIT;
  END
  /* In the first such statement of a transaction only what it made or
     changed can be new; a routine that nothing committed uses can then put
     no index at risk. */
  first = IIF(RDB$GET_CONTEXT(''USER_TRANSACTION'', ''PTBR_UDR_GC_SEEN'') IS NULL, 1, 0);
  candidates = RDB$SET_CONTEXT(''USER_TRANSACTION'', ''PTBR_UDR_GC_SEEN'', ''1'');
  IF (first = 1 AND object_type IN (''FUNCTION'', ''PROCEDURE'')
      AND NOT EXISTS(SELECT 1 FROM rdb$dependencies WHERE rdb$depended_on_name = :object_name)) THEN
    EXIT;

  /* What the statement may have put at risk: one index, the indexes of one
     table, or (a routine, a domain or a view changed) any index; nothing
     where there is no expression or partial index of that kind. */
  IF (object_type = ''INDEX'') THEN
    only_index = object_name;
  ELSE IF (object_type = ''TABLE'') THEN
    only_table = object_name;
  IF (RDB$GET_CONTEXT(''SYSTEM'', ''ENGINE_VERSION'') NOT SIMILAR TO ''[34].%'') THEN
    EXECUTE STATEMENT (''SELECT COUNT(*) FROM rdb$indices
                         WHERE (rdb$expression_blr IS NOT NULL OR rdb$condition_blr IS NOT NULL)
                           AND COALESCE(rdb$index_inactive, 0) = 0 AND '' ||
                       IIF(only_index IS NOT NULL, ''rdb$index_name = :X AND CAST(:T AS VARCHAR(63)) IS NULL'',
                       IIF(only_table IS NOT NULL, ''rdb$relation_name = :T AND CAST(:X AS VARCHAR(63)) IS NULL'',
                           ''CAST(:T AS VARCHAR(63)) IS NULL AND CAST(:X AS VARCHAR(63)) IS NULL'')))
      (T := only_table, X := only_index) INTO candidates;
  ELSE IF (only_index IS NOT NULL) THEN
    SELECT COUNT(*) FROM rdb$indices
     WHERE rdb$index_name = :only_index AND rdb$expression_blr IS NOT NULL AND COALESCE(rdb$index_inactive, 0) = 0
      INTO candidates;
  ELSE IF (only_table IS NOT NULL) THEN
    SELECT COUNT(*) FROM rdb$indices
     WHERE rdb$relation_name = :only_table AND rdb$expression_blr IS NOT NULL AND COALESCE(rdb$index_inactive, 0) = 0
      INTO candidates;
  ELSE
    SELECT COUNT(*) FROM rdb$indices
     WHERE rdb$expression_blr IS NOT NULL AND COALESCE(rdb$index_inactive, 0) = 0
      INTO candidates;
  /* Firebird 6 shows the row of an index made in this transaction only at
     its commit: after one, a change that such an index may use is refused
     until then. */
  IF (RDB$GET_CONTEXT(''USER_TRANSACTION'', ''PTBR_UDR_GC_UNSEEN'') IS NOT NULL
      AND NOT (object_type = ''TABLE'' AND RDB$GET_CONTEXT(''DDL_TRIGGER'', ''EVENT_TYPE'') = ''CREATE'')
      AND object_type <> ''INDEX'') THEN
    found = ''index '' || RDB$GET_CONTEXT(''USER_TRANSACTION'', ''PTBR_UDR_GC_UNSEEN'') ||
            '' (made in this transaction, not yet shown by Firebird 6: commit it first)'';
  ELSE IF (candidates = 0 AND NOT (object_type = ''INDEX'' AND NOT EXISTS(
             SELECT 1 FROM rdb$indices WHERE rdb$index_name = :object_name))) THEN
    EXIT;

  /* Then the policy in force: under a safe one, nothing more. */
/* PSQL that leaves `problem` NULL when the garbage collector policy in force
   is safe for an index computed through a UDR, or says why it is n';
    guard = guard || 'ot. It
   needs problem VARCHAR(300), policy and server_mode VARCHAR(50) declared.
   The crash needs a SuperServer (ServerMode Super or ThreadedDedicated, the
   default) whose garbage collector runs in an attachment of its own
   (GCPolicy combined, the default, or background). Firebird 4 and later say
   both in RDB$CONFIG, to an administrator (the guard reads it with its
   owner''s rights); Firebird 3 only shows that attachment in MON$ATTACHMENTS,
   to whom sees every attachment. */
  problem = NULL;
  IF (RDB$GET_CONTEXT(''SYSTEM'', ''ENGINE_VERSION'') NOT STARTING WITH ''3.'') THEN
  BEGIN
    EXECUTE STATEMENT ''SELECT MAX(IIF(rdb$config_name = ''''GCPolicy'''', rdb$config_value, NULL)),
                              MAX(IIF(rdb$config_name = ''''ServerMode'''', rdb$config_value, NULL))
                         FROM rdb$config WHERE rdb$config_name IN (''''GCPolicy'''', ''''ServerMode'''')''
      INTO policy, server_mode;
    IF (policy IS NULL) THEN
      problem = ''RDB$CONFIG shows GCPolicy only to an administrator'';
    ELSE IF (LOWER(TRIM(policy)) <> ''cooperative''
             AND LOWER(TRIM(COALESCE(server_mode, ''Super''))) NOT IN
                   (''superclassic'', ''threadedshared'', ''classic'', ''multiprocess'')) THEN
      problem = ''the server runs GCPolicy = '' || TRIM(policy) || '' in ServerMode '' ||
                TRIM(COALESCE(server_mode, ''Super''));
  END
  ELSE IF (CURRENT_USER = ''SYSDBA'' OR CURRENT_ROLE = ''RDB$ADMIN''
           OR CURRENT_USER = (SELECT TRIM(mon$owner) FROM mon$database)) THEN
  BEGIN
    IF (EXISTS(SELECT 1 FROM mon$attachments
                WHERE mon$system_flag = 1 AND mon$user = ''Garbage Collector'')) THEN
      problem = ''the garbage collector runs in an attachment of its own here (GCPolicy combined or background)'';
  END
  ELSE
    problem = ''on Firebird 3 only SYSDBA, the database owner or RDB$ADMIN can see the garbage collector '' ||
              ''policy (if it is cooperative, run this as one of them)'';
  IF (problem IS NULL) THEN EXIT;

  /* Firebird 6 shows no row of the index its own CREATE INDEX makes: the
     statement is read instead, with its comments and literals left out, and
     a name counts as what it may be where it stands: a function or a
     procedure before "(" (after a "." too: a schema''s), a package before
     ".", a table after ON, FROM or JOIN or ".", a domain after AS or OF;
     and, should the statement hold a subquery, any word as a table, a
     procedure or a domain. */
  IF (object_type = ''INDEX'' AND NOT EXISTS(SELECT 1 FROM rdb$indices WHERE rdb$index_name = :object_name)) THEN
  BEGIN
    sql_text = RDB$GET_CONTEXT(''DDL_TRIGGER'', ''SQL_TEXT'');
    IF (UPPER(sql_text) NOT CONTAINING ''COMPUTED'' AND UPPER(sql_text) NOT CONTAINING ''WHERE'') THEN
      EXIT;
    unseen = 1;
    IF (CHAR_LENGTH(sql_text) > 2000) THEN
      found = ''index '' || object_name || '' (a statement too long to read)'';
    ELSE
    BEGIN
      FOR SELECT word, before, after FROM tokens_of(CAST(:sql_text AS VARCHAR(2000)))
          INTO word, previous, token DO
      BEGIN
        IF (token = ''('') THEN
          uses = uses || ''F:'' || word || ''|P:'' || word || ''|'';
        IF (token = ''.'') THEN
          uses = uses || ''K:'' || word || ''|R:'' || word || ''|'';
        IF (previous IN (''.'', ''"ON'', ''"FROM'', ''"JOIN'')) THEN
          uses = uses || ''R:'' || word || ''|P:'' || word || ''|'';
        IF (previous IN (''"AS'', ''"OF'')) THEN
          uses = uses || ''D:'' || word || ''|'';
        every_word = every_word || word || ''|'';
        IF (word CONTAINING ''|'') THEN unreadable = 1;
        IF (word = ''SELECT'') THEN subquery = 1;
      END
      IF (subquery = 1) THEN
        uses = uses || REPLACE(every_word, ''|'', ''|R:'') || REPLACE(every_word, ''|'', ''|P:'') ||
               REPLACE(every_word, ''|'', ''|D:'') || ''|'';
    END
  END

  /* What the expressions made or changed in this transaction use, read in
     their BLR. */
  IF (first = 1) THEN
    /* The first statement''s own objects only. */
    FOR SELECT rdb$expression_blr, ';
    guard = guard || 'rdb$expression_source FROM rdb$indices
         WHERE rdb$index_name = :object_name AND rdb$expression_blr IS NOT NULL
           AND rdb$record_version = CURRENT_TRANSACTION
        UNION ALL
        SELECT COALESCE(f.rdb$computed_blr, f.rdb$validation_blr), COALESCE(f.rdb$computed_source, f.rdb$validation_source)
          FROM rdb$relation_fields rf JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
         WHERE rf.rdb$relation_name = :object_name AND f.rdb$record_version = CURRENT_TRANSACTION
           AND (f.rdb$computed_blr IS NOT NULL OR f.rdb$validation_blr IS NOT NULL)
        UNION ALL
        SELECT rdb$validation_blr, rdb$validation_source FROM rdb$fields
         WHERE rdb$field_name = :object_name AND rdb$validation_blr IS NOT NULL
           AND rdb$record_version = CURRENT_TRANSACTION
        UNION ALL
        SELECT rdb$view_blr, rdb$view_source FROM rdb$relations
         WHERE rdb$relation_name = :object_name AND rdb$view_blr IS NOT NULL
           AND rdb$record_version = CURRENT_TRANSACTION
        INTO blr, source DO
    BEGIN
/* PSQL of the guard: what `blr` (an expression made or changed in this
   transaction) uses, added to `uses` as |kind:name|, the objects looked up by
   the names of its `source` where there is one to read. */
    words = NULL;
    IF (source IS NOT NULL AND CHAR_LENGTH(source) <= 8000) THEN
    BEGIN
      words = ''|'';
      FOR SELECT DISTINCT word FROM tokens_of(CAST(:source AS VARCHAR(8001))) INTO word DO
        IF (words IS NOT NULL AND word NOT CONTAINING ''|'' AND CHAR_LENGTH(words) + CHAR_LENGTH(word) < 8000) THEN
          words = words || word || ''|'';
        ELSE
          words = NULL;
    END
    FOR SELECT kind, name FROM names_used_by(:blr, :words) INTO kind, name DO
    BEGIN
      uses = uses || kind || '':'' || name || ''|'';
      IF (name CONTAINING ''|'') THEN unreadable = 1;
    END
    END
  ELSE
    FOR SELECT rdb$expression_blr, rdb$expression_source FROM rdb$indices
         WHERE rdb$record_version = CURRENT_TRANSACTION AND rdb$expression_blr IS NOT NULL
        UNION ALL
        SELECT COALESCE(rdb$computed_blr, rdb$validation_blr), COALESCE(rdb$computed_source, rdb$validation_source)
          FROM rdb$fields
         WHERE rdb$record_version = CURRENT_TRANSACTION
           AND (rdb$computed_blr IS NOT NULL OR rdb$validation_blr IS NOT NULL)
        UNION ALL
        SELECT rdb$view_blr, rdb$view_source FROM rdb$relations
         WHERE rdb$record_version = CURRENT_TRANSACTION AND rdb$view_blr IS NOT NULL
        INTO blr, source DO
    BEGIN
/* PSQL of the guard: what `blr` (an expression made or changed in this
   transaction) uses, added to `uses` as |kind:name|, the objects looked up by
   the names of its `source` where there is one to read. */
    words = NULL;
    IF (source IS NOT NULL AND CHAR_LENGTH(source) <= 8000) THEN
    BEGIN
      words = ''|'';
      FOR SELECT DISTINCT word FROM tokens_of(CAST(:source AS VARCHAR(8001))) INTO word DO
        IF (words IS NOT NULL AND word NOT CONTAINING ''|'' AND CHAR_LENGTH(words) + CHAR_LENGTH(word) < 8000) THEN
          words = words || word || ''|'';
        ELSE
          words = NULL;
    END
    FOR SELECT kind, name FROM names_used_by(:blr, :words) INTO kind, name DO
    BEGIN
      uses = uses || kind || '':'' || name || ''|'';
      IF (name CONTAINING ''|'') THEN unreadable = 1;
    END
    END
  /* Partial indexes (Firebird 5 and later). */
  IF (RDB$GET_CONTEXT(''SYSTEM'', ''ENGINE_VERSION'') NOT SIMILAR TO ''[34].%''
      AND (first = 0 OR object_type = ''INDEX'')) THEN
    FOR EXECUTE STATEMENT (''SELECT rdb$condition_blr, rdb$condition_source FROM rdb$indices
                             WHERE rdb$record_version = CURRENT_TRANSACTION AND rdb$condition_blr IS NOT NULL'' ||
                           IIF(first = 1, '' AND rdb$index_name = ?'', '' AND CAST(? AS VARCHAR(63)) IS NOT NULL''))
        (object_name)
        INTO blr, source DO
    BEGIN
/* PSQL of the guard: what `blr` (an expression made or chan';
    guard = guard || 'ged in this
   transaction) uses, added to `uses` as |kind:name|, the objects looked up by
   the names of its `source` where there is one to read. */
    words = NULL;
    IF (source IS NOT NULL AND CHAR_LENGTH(source) <= 8000) THEN
    BEGIN
      words = ''|'';
      FOR SELECT DISTINCT word FROM tokens_of(CAST(:source AS VARCHAR(8001))) INTO word DO
        IF (words IS NOT NULL AND word NOT CONTAINING ''|'' AND CHAR_LENGTH(words) + CHAR_LENGTH(word) < 8000) THEN
          words = words || word || ''|'';
        ELSE
          words = NULL;
    END
    FOR SELECT kind, name FROM names_used_by(:blr, :words) INTO kind, name DO
    BEGIN
      uses = uses || kind || '':'' || name || ''|'';
      IF (name CONTAINING ''|'') THEN unreadable = 1;
    END
    END

  /* What cannot be told is refused. */
  IF (found = '''' AND (unreadable = 1 OR CHAR_LENGTH(uses) > 8000)) THEN
    found = ''what this transaction made or changed (too many names, or a name holding |, to read)'';
  IF (found = '''') THEN
  BEGIN
    query = ''WITH RECURSIVE
  uses (user_name, user_type, kind, name) AS (
    SELECT rdb$dependent_name, rdb$dependent_type,
           CAST(IIF(rdb$package_name IS NOT NULL, ''''K'''',
                    DECODE(rdb$depended_on_type, 15, ''''F'''', 5, ''''P'''', 18, ''''K'''', 19, ''''K'''', 0, ''''R'''', 9, ''''D'''')) AS CHAR(1)),
           CAST(TRIM(COALESCE(rdb$package_name, rdb$depended_on_name)) AS VARCHAR(63))
      FROM rdb$dependencies
     WHERE rdb$depended_on_type IN (15, 5, 18, 19, 0, 9)),
  /* :USES as rows. */
  used (kind, name, rest) AS (
    SELECT CAST(NULL AS CHAR(1)), CAST(NULL AS VARCHAR(63)),
           CAST(SUBSTRING(CAST(:USES AS VARCHAR(8191)) FROM 2) AS VARCHAR(8191))
      FROM rdb$database
    UNION ALL
    SELECT CAST(SUBSTRING(rest FROM 1 FOR 1) AS CHAR(1)),
           CAST(SUBSTRING(rest FROM 3 FOR POSITION(''''|'''' IN rest) - 3) AS VARCHAR(63)),
           SUBSTRING(rest FROM POSITION(''''|'''' IN rest) + 1)
      FROM used WHERE POSITION(''''|'''' IN rest) > 2),
  reach (origin, kind, name, fresh, path_fresh, depth, path) AS (
    SELECT CAST(TRIM(i.rdb$index_name) AS VARCHAR(63)), CAST(''''I'''' AS CHAR(1)),
           CAST(TRIM(i.rdb$index_name) AS VARCHAR(63)),
           IIF(i.rdb$record_version = CURRENT_TRANSACTION, 1, 0),
           IIF(i.rdb$record_version = CURRENT_TRANSACTION, 1, 0), 0,
           CAST(''''|I:'''' || TRIM(i.rdb$index_name) || ''''|'''' AS VARCHAR(8191))
      FROM rdb$indices i
     WHERE (i.rdb$expression_blr IS NOT NULL OR CAST(NULL AS BLOB) /* i.rdb$condition_blr */ IS NOT NULL)
       AND COALESCE(i.rdb$index_inactive, 0) = 0
       AND (CAST(:ONLY_TABLE AS VARCHAR(63)) IS NULL OR i.rdb$relation_name = CAST(:ONLY_TABLE AS VARCHAR(63)))
       AND (CAST(:ONLY_INDEX AS VARCHAR(63)) IS NULL OR i.rdb$index_name = CAST(:ONLY_INDEX AS VARCHAR(63)))
    UNION ALL
    SELECT CAST(:ONLY_INDEX AS VARCHAR(63)), ''''T'''', CAST(:ONLY_INDEX AS VARCHAR(63)), 1, 1, 0, ''''|T:|''''
      FROM rdb$database WHERE CAST(:UNSEEN AS SMALLINT) = 1
    UNION ALL
    /* What a committed object uses, as the engine recorded it at its commit
       (a packaged routine under its package). */
    SELECT r.origin, u.kind, u.name, CASE u.kind
             WHEN ''''D'''' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION, 1, 0)
                              FROM rdb$fields WHERE rdb$field_name = u.name)
             WHEN ''''R'''' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION AND rdb$view_blr IS NOT NULL, 1, 0)
                              FROM rdb$relations WHERE rdb$relation_name = u.name)
             ELSE 0 END, IIF(r.path_fresh = 1 OR CASE u.kind
             WHEN ''''D'''' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION, 1, 0)
                              FROM rdb$fields WHERE rdb$field_name = u.name)
             WHEN ''''R'''' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION AND rdb$view_blr IS NOT NULL, 1, 0)
                              FROM rdb$relations WHERE rdb$relation_name = u.name)
             ELSE 0 END = 1, 1, 0),
         ';
    guard = guard || '  r.depth + 1, r.path || u.kind || '''':'''' || u.name || ''''|''''
      FROM reach r
      JOIN uses u ON u.user_name = r.name
                 AND u.user_type IN (DECODE(r.kind, ''''I'''', 6, ''''C'''', 3, ''''D'''', 4, ''''R'''', 1, ''''F'''', 15, ''''P'''', 5, ''''K'''', 18),
                                     DECODE(r.kind, ''''I'''', 37, ''''K'''', 19, -1))
     WHERE r.fresh = 0 AND r.depth < 24 AND POSITION(''''|'''' || u.kind || '''':'''' || u.name || ''''|'''' IN r.path) = 0
    UNION ALL
    /* What an object made or changed in this transaction uses (its
       dependencies are recorded only at commit): the names its caller read
       in its BLR, or, for an index the engine shows no row of yet, in the
       statement''''s words; as |kind:name| in :USES. */
    SELECT r.origin, n.kind, n.name, CASE n.kind
             WHEN ''''D'''' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION, 1, 0)
                              FROM rdb$fields WHERE rdb$field_name = n.name)
             WHEN ''''R'''' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION AND rdb$view_blr IS NOT NULL, 1, 0)
                              FROM rdb$relations WHERE rdb$relation_name = n.name)
             ELSE 0 END, 1, r.depth + 1, r.path || n.kind || '''':'''' || n.name || ''''|''''
      FROM reach r
      JOIN used n ON r.fresh = 1 AND r.kind IN (''''I'''', ''''C'''', ''''D'''', ''''R'''', ''''T'''') AND n.name IS NOT NULL
     WHERE r.depth < 24 AND POSITION(''''|'''' || n.kind || '''':'''' || n.name || ''''|'''' IN r.path) = 0
    UNION ALL
    /* An index''''s table, and a table''''s computed columns and the CHECKs of its
       columns'''' domains: the garbage collector computes them too. */
    SELECT r.origin, ''''R'''', TRIM(i.rdb$relation_name), 0, r.path_fresh, r.depth + 1,
           r.path || ''''R:'''' || TRIM(i.rdb$relation_name) || ''''|''''
      FROM reach r JOIN rdb$indices i ON r.kind = ''''I'''' AND i.rdb$index_name = r.name
    UNION ALL
    SELECT r.origin, IIF(f.rdb$computed_blr IS NOT NULL, ''''C'''', ''''D''''), TRIM(f.rdb$field_name),
           IIF(f.rdb$record_version = CURRENT_TRANSACTION, 1, 0),
           IIF(r.path_fresh = 1 OR f.rdb$record_version = CURRENT_TRANSACTION
               OR rf.rdb$record_version = CURRENT_TRANSACTION, 1, 0),
           r.depth + 1, r.path || IIF(f.rdb$computed_blr IS NOT NULL, ''''C:'''', ''''D:'''') || TRIM(f.rdb$field_name) || ''''|''''
      FROM reach r
      JOIN rdb$relation_fields rf ON r.kind = ''''R'''' AND rf.rdb$relation_name = r.name
      JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
                       AND (f.rdb$computed_blr IS NOT NULL OR f.rdb$validation_blr IS NOT NULL)
     WHERE r.depth < 24 AND POSITION('''':'''' || TRIM(f.rdb$field_name) || ''''|'''' IN r.path) = 0
)
SELECT DISTINCT r.origin,
       (SELECT TRIM(rdb$relation_name) FROM rdb$indices WHERE rdb$index_name = r.origin)
  FROM reach r
 WHERE (r.kind = ''''F'''' AND EXISTS(
         SELECT 1 FROM rdb$functions f
          WHERE f.rdb$function_name = r.name AND f.rdb$package_name IS NULL
            AND (CAST(:FRESH_ONLY AS SMALLINT) = 0 OR r.path_fresh = 1 OR f.rdb$record_version = CURRENT_TRANSACTION)
            AND (f.rdb$engine_name IS NOT NULL OR f.rdb$record_version = CURRENT_TRANSACTION
                 OR (CAST(:AS_UDR AS SMALLINT) = 1 AND TRIM(f.rdb$module_name) IN (''''ptbr_udf'''', ''''ptbr_udf.so''''))
                 OR (f.rdb$module_name IS NULL AND (f.rdb$function_source IS NULL
                                                    OR f.rdb$function_source CONTAINING ''''STATEMENT'''')))))
    OR (r.kind = ''''P'''' AND EXISTS(
         SELECT 1 FROM rdb$procedures p
          WHERE p.rdb$procedure_name = r.name AND p.rdb$package_name IS NULL
            AND (CAST(:FRESH_ONLY AS SMALLINT) = 0 OR r.path_fresh = 1 OR p.rdb$record_version = CURRENT_TRANSACTION)
            AND (p.rdb$engine_name IS NOT NULL OR p.rdb$record_version = CURRENT_TRANSACTION
                 OR p.rdb$procedure_source IS NULL OR p.rdb$procedure_source CONTAINING ''''STATEMENT'''')))
    OR (r.kind = ''''K'''' AND EXISTS(
         SELECT 1 FROM rdb$packages k
        ';
    guard = guard || '  WHERE k.rdb$package_name = r.name
            AND (CAST(:FRESH_ONLY AS SMALLINT) = 0 OR r.path_fresh = 1 OR k.rdb$record_version = CURRENT_TRANSACTION)
            AND (k.rdb$record_version = CURRENT_TRANSACTION
                 OR k.rdb$package_body_source IS NULL OR k.rdb$package_body_source CONTAINING ''''STATEMENT''''
                 OR EXISTS(SELECT 1 FROM rdb$functions f
                            WHERE f.rdb$package_name = k.rdb$package_name
                              AND (f.rdb$engine_name IS NOT NULL OR f.rdb$record_version = CURRENT_TRANSACTION))
                 OR EXISTS(SELECT 1 FROM rdb$procedures p
                            WHERE p.rdb$package_name = k.rdb$package_name
                              AND (p.rdb$engine_name IS NOT NULL OR p.rdb$record_version = CURRENT_TRANSACTION)))))
'';
    /* Partial indexes exist from Firebird 5 on. */
    IF (RDB$GET_CONTEXT(''SYSTEM'', ''ENGINE_VERSION'') NOT SIMILAR TO ''[34].%'') THEN
      query = REPLACE(query, ''CAST(NULL AS BLOB) /* i.rdb$condition_blr */'', ''i.rdb$condition_blr'');
    FOR EXECUTE STATEMENT (query)
        (FRESH_ONLY := 1, AS_UDR := 0, ONLY_TABLE := only_table, ONLY_INDEX := only_index,
         UNSEEN := unseen, USES := uses)
        INTO risky, risky_table DO
      IF (CHAR_LENGTH(found) > 400) THEN
        more = more + 1;
      ELSE
      BEGIN
        IF (found <> '''') THEN found = found || '', '';
        found = found || ''index '' || risky || COALESCE('' on '' || risky_table, '''');
      END
  END
  IF (found = '''' AND unseen = 1) THEN
    RDB$SET_CONTEXT(''USER_TRANSACTION'', ''PTBR_UDR_GC_UNSEEN'', object_name);
  /* Raised through EXECUTE STATEMENT, so that the trigger does not depend on
     the exception: the uninstall drops both in one transaction. */
  IF (found <> '''') THEN
    EXECUTE STATEMENT (''EXECUTE BLOCK (m VARCHAR(1000) = ?) AS BEGIN EXCEPTION ptbr_udr_gc_unsafe m; END'')
      (''ptbr_udf: refused: '' || found || IIF(more > 0, '' and '' || more || '' more'', '''') ||
       '' would have the garbage collector compute a UDR, which crashes the server '' ||
       ''(Firebird issue 6843), and '' || problem || ''; set GCPolicy = cooperative for this database in databases.conf (or for the server in firebird.conf), restart the server and run it again'');
END';
    EXECUTE STATEMENT guard;
    IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT STARTING WITH '3.') THEN
      EXECUTE STATEMENT 'ALTER TRIGGER ptbr_udr_gc_guard SQL SECURITY DEFINER';
    outcome = 'installed';
  END
  /* Firebird 3 raises it with the rights of whoever runs the DDL. */
  IF (NOT EXISTS(SELECT 1 FROM rdb$user_privileges
                  WHERE rdb$relation_name = 'PTBR_UDR_GC_UNSAFE' AND rdb$user = 'PUBLIC'
                    AND rdb$privilege = 'G')) THEN
  BEGIN
    EXECUTE STATEMENT 'GRANT USAGE ON EXCEPTION ptbr_udr_gc_unsafe TO PUBLIC';
    outcome = 'installed';
  END
  IF (NOT EXISTS(SELECT 1 FROM rdb$triggers
                  WHERE rdb$trigger_name = 'PTBR_UDR_GC_GUARD' AND rdb$description = :description)) THEN
  BEGIN
    EXECUTE STATEMENT 'COMMENT ON TRIGGER ptbr_udr_gc_guard IS ''' || description || '''';
    outcome = 'installed';
  END
  /* For the script's summary. */
  said = RDB$SET_CONTEXT('USER_SESSION', 'PTBR_UDF_GUARD', outcome);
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
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_STR';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TIRAR_ACENTO')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_TIRAR_ACENTO';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TRIM_ALL')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_TRIM_ALL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_MID')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_MID';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_LOWER_CASE')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_LOWER_CASE';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_VAL')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_VAL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_FORMATAR_VALOR')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_FORMATAR_VALOR';

  BEGIN
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT 'CREATE FUNCTION PTBR_UDF$CALL_STR (texto VARCHAR(1024) CHARACTER SET ISO8859_1) RETURNS VARCHAR(1024) CHARACTER SET ISO8859_1 EXTERNAL NAME ''ptbr_udr!str'' ENGINE UDR';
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
      EXECUTE STATEMENT 'CREATE FUNCTION PTBR_UDF$CALL_TIRAR_ACENTO (texto VARCHAR(1024) CHARACTER SET ISO8859_1) RETURNS VARCHAR(1024) CHARACTER SET ISO8859_1 EXTERNAL NAME ''ptbr_udr!tirar_acento'' ENGINE UDR';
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
      EXECUTE STATEMENT 'CREATE FUNCTION PTBR_UDF$CALL_TRIM_ALL (texto VARCHAR(1024) CHARACTER SET ISO8859_1) RETURNS VARCHAR(1024) CHARACTER SET ISO8859_1 EXTERNAL NAME ''ptbr_udr!trim_all'' ENGINE UDR';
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
      EXECUTE STATEMENT 'CREATE FUNCTION PTBR_UDF$CALL_MID (texto VARCHAR(1024) CHARACTER SET ISO8859_1, inicio INTEGER, fim INTEGER) RETURNS VARCHAR(1024) CHARACTER SET ISO8859_1 EXTERNAL NAME ''ptbr_udr!mid'' ENGINE UDR';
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
      EXECUTE STATEMENT 'CREATE FUNCTION PTBR_UDF$CALL_LOWER_CASE (texto VARCHAR(1024) CHARACTER SET ISO8859_1) RETURNS VARCHAR(1024) CHARACTER SET ISO8859_1 EXTERNAL NAME ''ptbr_udr!lower_case'' ENGINE UDR';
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
      EXECUTE STATEMENT 'CREATE FUNCTION PTBR_UDF$CALL_VAL (numero DOUBLE PRECISION) RETURNS DOUBLE PRECISION EXTERNAL NAME ''ptbr_udr!val'' ENGINE UDR';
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
      EXECUTE STATEMENT 'CREATE FUNCTION PTBR_UDF$CALL_FORMATAR_VALOR (numero DOUBLE PRECISION, fator INTEGER) RETURNS DOUBLE PRECISION EXTERNAL NAME ''ptbr_udr!formatar_valor'' ENGINE UDR';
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
               '; ' || 'libptbr_udr.so (ptbr_udr.dll on Windows) must be in the plugins/udr folder of the' ||
      ' Firebird installation (/usr/lib/x86_64-linux-gnu/firebird/3.0/plugins/udr on Debian, /opt/firebird/plugins/udr;' ||
      ' the engine''s error below names the file it looked for), readable by the server''s user (no UdfAccess line' ||
      ' is needed); then run this again';
    SUSPEND;
    /* The engine's own error, once the twins are gone. */
    BEGIN
      IN AUTONOMOUS TRANSACTION DO
        EXECUTE STATEMENT first_call INTO result;
      WHEN ANY DO
      BEGIN
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_STR')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_STR';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TIRAR_ACENTO')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_TIRAR_ACENTO';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TRIM_ALL')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_TRIM_ALL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_MID')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_MID';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_LOWER_CASE')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_LOWER_CASE';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_VAL')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_VAL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_FORMATAR_VALOR')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_FORMATAR_VALOR';

        EXCEPTION;
      END
    END
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_STR')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_STR';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TIRAR_ACENTO')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_TIRAR_ACENTO';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_TRIM_ALL')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_TRIM_ALL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_MID')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_MID';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_LOWER_CASE')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_LOWER_CASE';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_VAL')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_VAL';
  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = 'PTBR_UDF$CALL_FORMATAR_VALOR')) THEN
      EXECUTE STATEMENT 'DROP FUNCTION PTBR_UDF$CALL_FORMATAR_VALOR';

END^
SET TERM ;^

COMMIT;
SELECT CAST('ptbr_udf: declared the 7 functions of the UDR edition (libptbr_udr.so), texts VARCHAR(1024) CHARACTER SET ISO8859_1; the guard trigger PTBR_UDR_GC_GUARD installed'
            AS VARCHAR(300)) AS ptbr_udf
  FROM rdb$database;
SET AUTODDL ON;
