/* The package PTBR_UDF, ptbr_udf @PTBR_VERSION@: the rule by which the
   guard (PTBR_UDR_GC_GUARD), check_gc.sql and the migration tell whether the
   garbage collector may compute a UDR, which crashes a SuperServer whose
   collector runs in an attachment of its own (Firebird issue 6843).

   What the collector computes: for a table with an expression or partial
   index, the keys of those indexes (their expressions and conditions), and,
   as it loads the table, its computed columns and its columns' domain
   CHECKs. A table without such an index brings it no routine at all (its
   table CHECKs and triggers never run there). So, under a policy that
   crashes, such a table may carry there only what can be proved free of a
   UDR from its text alone, without following anything the engine does not
   record (a view records no call it makes, a routine may be changed by
   another transaction): built-in functions and the table's own columns. A
   call of any other routine, a subquery, a name in quotes or with a package
   or schema in front is refused, whatever it would reach.

   Two transactions that change what one table carries take turns: each
   statement the guard looks at writes the row of its table (and of the
   domains of its columns) in PTBR_UDF$TURNS, so that the second waits for
   the first, or fails, and then sees what the first committed.

   It holds too the rule by which the migration's advice bounds the texts
   that reach the functions (call_bounds), read from the same tokens. */
SET TERM ^;
CREATE OR ALTER PACKAGE ptbr_udf AS
BEGIN
  /* NULL when the garbage collector policy in force cannot crash, or why it
     can (or why it cannot be told). */
  FUNCTION gc_problem RETURNS VARCHAR(300) CHARACTER SET UTF8;
  /* What makes it safe, for a refusal that gives gc_problem's reason. */
  FUNCTION gc_advice (problem VARCHAR(300) CHARACTER SET UTF8) RETURNS VARCHAR(300) CHARACTER SET UTF8;
  /* The tokens of an SQL text, in order, with where each begins: kind w a
     word (upper-cased), q a name in quotes (as written), s a literal (its
     text), n a number, p any other character. Comments are left out. depth
     counts the parentheses open around the token (a parenthesis stands at
     the depth of what is around it; it is below 0 past one the text did
     not open). */
  PROCEDURE tokens (sql_text VARCHAR(8191) CHARACTER SET UTF8)
    RETURNS (token VARCHAR(8191) CHARACTER SET UTF8, kind CHAR(1), start_at INTEGER, depth INTEGER);
  /* NULL when an expression's text (an index's expression or condition, a
     computed column's, a domain's CHECK) calls only built-in functions and
     reads no subquery, or what in it cannot be proved free of a UDR. */
  FUNCTION unprovable (expression BLOB SUB_TYPE TEXT CHARACTER SET UTF8)
    RETURNS VARCHAR(300) CHARACTER SET UTF8;
  /* What of a table the garbage collector would compute and the rule cannot
     prove free of a UDR: nothing unless it has an active expression or
     partial index (or `unseen` is 1: it gets one that Firebird 6 does not
     show yet). With `fresh` 1 (the guard), only what this transaction made
     or changed counts, unless it gave the table such an index: what was
     there before was judged when it was made, or, made where no guard
     looked, is check_gc.sql's to name, and blocks no DDL that adds nothing. */
  PROCEDURE table_risks (table_name VARCHAR(63) CHARACTER SET UTF8, fresh SMALLINT, unseen SMALLINT)
    RETURNS (item VARCHAR(300) CHARACTER SET UTF8, reason VARCHAR(300) CHARACTER SET UTF8);
  /* The same for every table of the database. */
  PROCEDURE risks
    RETURNS (table_name VARCHAR(63) CHARACTER SET UTF8, item VARCHAR(300) CHARACTER SET UTF8,
             reason VARCHAR(300) CHARACTER SET UTF8);
  /* What check_gc.sql prints: a line for each of those, then the verdict
     under the policy in force. */
  PROCEDURE check_gc RETURNS (line VARCHAR(1000) CHARACTER SET UTF8);
  /* The row of a table (kind R) or a domain (D) in PTBR_UDF$TURNS written by
     this transaction, or a refusal naming it while another one holds it. */
  PROCEDURE take_turn (kind CHAR(1), name VARCHAR(63) CHARACTER SET UTF8);
  /* The guard's decision on one DDL statement, raised as PTBR_UDR_GC_UNSAFE. */
  PROCEDURE guard (event_type VARCHAR(63) CHARACTER SET UTF8, object_type VARCHAR(63) CHARACTER SET UTF8,
                   object_name VARCHAR(63) CHARACTER SET UTF8, sql_text BLOB SUB_TYPE TEXT CHARACTER SET UTF8);

  /* How long the texts that reach ptbr_udf's functions can be, for the
     migration's advice of a declaration. An object that calls them (kind
     and name as RDB$DEPENDENCIES gives them) is read from its text: each
     call's text argument is bounded by what the system tables declare of
     what it is made of, a column, a parameter, a variable, a procedure's
     output, a literal, a CAST, a SUBSTRING with FOR, a concatenation (the
     sum of its parts), or a call of a function that gives no longer a text
     than it takes (the bound of what that call is given, never the length
     its result is declared with). NULL where the bound cannot be proved: a
     BLOB, or an expression the rule does not follow. */
  PROCEDURE call_bounds
    RETURNS (what VARCHAR(300) CHARACTER SET UTF8, max_length INTEGER, function_name VARCHAR(63) CHARACTER SET UTF8);
  /* The text an object is made from: a view's, a trigger's, a routine's, an
     index's expression, a domain's CHECK, a computed column's expression
     (a view's column made of an expression: the item of its view's select
     list). */
  FUNCTION source_of (object_type SMALLINT, object_name VARCHAR(63) CHARACTER SET UTF8)
    RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
  /* The most characters an expression's text in that object gives. */
  FUNCTION text_bound (expression VARCHAR(8191) CHARACTER SET UTF8, object_type SMALLINT,
                       object_name VARCHAR(63) CHARACTER SET UTF8, depth SMALLINT) RETURNS INTEGER;
  /* The same for one operand of a concatenation. */
  FUNCTION operand_bound (expression VARCHAR(8191) CHARACTER SET UTF8, object_type SMALLINT,
                          object_name VARCHAR(63) CHARACTER SET UTF8, depth SMALLINT) RETURNS INTEGER;
  /* The same for a name the object reads: its parameter, its variable, or
     a column or a procedure's output it depends on (the longest of those
     of that name). */
  FUNCTION name_bound (name VARCHAR(63) CHARACTER SET UTF8, object_type SMALLINT,
                       object_name VARCHAR(63) CHARACTER SET UTF8, depth SMALLINT) RETURNS INTEGER;
  /* The same for a column's or a parameter's field (a domain, or the
     field the engine made): its length, or its expression's bound. */
  FUNCTION field_bound (field_name VARCHAR(63) CHARACTER SET UTF8, depth SMALLINT) RETURNS INTEGER;
  /* The same for a type as written (VARCHAR(n), a domain's name, ...). */
  FUNCTION type_bound (type_text VARCHAR(8191) CHARACTER SET UTF8, depth SMALLINT) RETURNS INTEGER;
  /* Where, in an SQL text, the first token `separator` outside parentheses
     begins, or else the parenthesis that closes around the text (0:
     neither). */
  FUNCTION separator_at (sql_text VARCHAR(8191) CHARACTER SET UTF8, separator VARCHAR(10)) RETURNS INTEGER;
END^

RECREATE PACKAGE BODY ptbr_udf AS
BEGIN
  FUNCTION gc_problem RETURNS VARCHAR(300) CHARACTER SET UTF8 AS
    DECLARE problem VARCHAR(300);
    DECLARE policy VARCHAR(50);
    DECLARE server_mode VARCHAR(50);
  BEGIN
@PTBR_GC_POLICY_PSQL@
    /* A published database's replicas apply its UPDATEs under their own
       servers' policies, which nothing here shows: unsafe, until the DBA
       records that each one passed check_replica.sql (with the statement
       that check prints there, which makes the sequence
       @PTBR_REPLICAS_READY@). */
    IF (problem IS NULL AND RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT STARTING WITH '3.') THEN
      /* (Its replica mode from the context, not MON$DATABASE, whose
         snapshot would cost every guarded statement about 0.2 ms.) */
      EXECUTE STATEMENT
        'SELECT IIF(RDB$GET_CONTEXT(''SYSTEM'', ''REPLICA_MODE'') IS NULL
                    AND EXISTS(SELECT 1 FROM rdb$publications p WHERE p.rdb$active_flag = 1)
                    AND NOT EXISTS(SELECT 1 FROM rdb$generators g
                                    WHERE g.rdb$generator_name = ''@PTBR_REPLICAS_READY@''),
                    ''this database is published and nothing records its replicas as safe' ||
                    ' (check_replica.sql, on a replica that passes, prints the statement that does)'', NULL)
           FROM rdb$database'
        INTO problem;
    RETURN problem;
  END

  FUNCTION gc_advice (problem VARCHAR(300) CHARACTER SET UTF8) RETURNS VARCHAR(300) CHARACTER SET UTF8 AS
  BEGIN
    IF (problem STARTING WITH 'this database is published') THEN
      RETURN 'run check_replica.sql on each replica, and here the statement it prints where one passes';
    RETURN '@PTBR_GC_ADVICE@';
  END

  PROCEDURE tokens (sql_text VARCHAR(8191) CHARACTER SET UTF8)
    RETURNS (token VARCHAR(8191) CHARACTER SET UTF8, kind CHAR(1), start_at INTEGER, depth INTEGER) AS
    DECLARE i INTEGER = 1;
    DECLARE opened INTEGER = 0;
    DECLARE n INTEGER;
    DECLARE c VARCHAR(1) CHARACTER SET UTF8;
    DECLARE closing VARCHAR(2) CHARACTER SET UTF8;
  BEGIN
    n = CHAR_LENGTH(sql_text);
    WHILE (i <= n) DO
    BEGIN
      c = SUBSTRING(sql_text FROM i FOR 1);
      start_at = i;
      kind = NULL;
      IF (c IN (' ', ASCII_CHAR(9), ASCII_CHAR(10), ASCII_CHAR(13))) THEN
        i = i + 1;
      ELSE IF (SUBSTRING(sql_text FROM i FOR 2) = '--') THEN
      BEGIN
        i = POSITION(ASCII_CHAR(10), sql_text, i);
        IF (i = 0) THEN i = n + 1;
      END
      ELSE IF (SUBSTRING(sql_text FROM i FOR 2) = '/*') THEN
      BEGIN
        i = POSITION('*/', sql_text, i + 2);
        i = IIF(i = 0, n + 1, i + 2);
      END
      ELSE IF (c = '''' OR (UPPER(c) = 'Q' AND SUBSTRING(sql_text FROM i + 1 FOR 1) = '''')) THEN
      BEGIN
        /* 'it''s', or q'{...}' whose closing is the opening's pair. */
        IF (c = '''') THEN
        BEGIN
          closing = '''';
          i = i + 1;
        END
        ELSE
        BEGIN
          closing = SUBSTRING(sql_text FROM i + 2 FOR 1);
          closing = DECODE(closing, '(', ')', '[', ']', '{', '}', '<', '>', closing) || '''';
          i = i + 3;
        END
        kind = 's';
        token = '';
        WHILE (i <= n AND kind = 's') DO
        BEGIN
          IF (SUBSTRING(sql_text FROM i FOR CHAR_LENGTH(closing)) <> closing) THEN
          BEGIN
            token = token || SUBSTRING(sql_text FROM i FOR 1);
            i = i + 1;
          END
          ELSE IF (closing = '''' AND SUBSTRING(sql_text FROM i + 1 FOR 1) = '''') THEN
          BEGIN
            token = token || '''';
            i = i + 2;
          END
          ELSE
          BEGIN
            i = i + CHAR_LENGTH(closing);
            kind = '-';
          END
        END
        kind = 's';
      END
      ELSE IF (c = '"') THEN
      BEGIN
        kind = 'q';
        token = '';
        i = i + 1;
        WHILE (i <= n AND NOT (SUBSTRING(sql_text FROM i FOR 1) = '"'
                               AND SUBSTRING(sql_text FROM i + 1 FOR 1) IS DISTINCT FROM '"')) DO
        BEGIN
          token = token || SUBSTRING(sql_text FROM i FOR 1);
          i = i + IIF(SUBSTRING(sql_text FROM i FOR 2) = '""', 2, 1);
        END
        i = i + 1;
      END
      ELSE IF (c SIMILAR TO '[A-Za-z0-9_$]') THEN
      BEGIN
        kind = IIF(c SIMILAR TO '[0-9]', 'n', 'w');
        token = '';
        WHILE (c SIMILAR TO '[A-Za-z0-9_$]') DO
        BEGIN
          token = token || UPPER(c);
          i = i + 1;
          c = SUBSTRING(sql_text FROM i FOR 1);
        END
      END
      ELSE
      BEGIN
        kind = 'p';
        token = c;
        i = i + 1;
      END
      depth = opened;
      IF (kind = 'p' AND token = '(') THEN
        opened = opened + 1;
      ELSE IF (kind = 'p' AND token = ')') THEN
      BEGIN
        opened = opened - 1;
        depth = opened;
      END
      IF (kind IS NOT NULL) THEN
        SUSPEND;
    END
  END

  FUNCTION unprovable (expression BLOB SUB_TYPE TEXT CHARACTER SET UTF8)
    RETURNS VARCHAR(300) CHARACTER SET UTF8 AS
    /* What may stand before a parenthesis in an expression that calls no
       routine of the database: keywords, type names and the built-in
       functions of Firebird 3 to 6 (those that a function of the same name
       could stand for are looked up below). */
    DECLARE builtins VARCHAR(2000);
    DECLARE types VARCHAR(300);
    DECLARE sql_text VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE token VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE kind CHAR(1);
    DECLARE t1 VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE k1 CHAR(1);
    DECLARE t2 VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE k2 CHAR(1);
    DECLARE t3 VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE k3 CHAR(1);
  BEGIN
    builtins = '|ABS|ACOS|ACOSH|ALL|AND|ANY|AS|ASCII_CHAR|ASCII_VAL|ASIN|ASINH|AT|ATAN|ATAN2|ATANH|' ||
      'BASE64_DECODE|BASE64_ENCODE|BETWEEN|BIGINT|BINARY|BIN_AND|BIN_NOT|BIN_OR|BIN_SHL|BIN_SHR|BIN_XOR|' ||
      'BIT_LENGTH|BLOB|BLOB_APPEND|BOOLEAN|BY|CASE|CAST|CEIL|CEILING|CHAR|CHARACTER|CHARACTER_LENGTH|CHAR_LENGTH|' ||
      'CHAR_TO_UUID|CHECK|COALESCE|COLLATE|COMPARE_DECFLOAT|COMPUTED|CONTAINING|COS|COSH|COT|CRC32|' ||
      'CURRENT_TIME|CURRENT_TIMESTAMP|LOCALTIME|LOCALTIMESTAMP|NORMALIZE_DECFLOAT|TO|ZONE|' ||
      'DATEADD|DATEDIFF|DEC|DECFLOAT|DECIMAL|DECODE|DISTINCT|DOUBLE|ELSE|ESCAPE|EXISTS|EXP|EXTRACT|FIRST_DAY|' ||
      'FLOAT|FLOOR|FOR|FROM|HASH|HEX_DECODE|HEX_ENCODE|IIF|IN|INT|INT128|INTEGER|IS|LAST_DAY|LEFT|LIKE|LN|' ||
      'LOG|LOG10|LOWER|LPAD|MAXVALUE|MINVALUE|MOD|NCHAR|NOT|NULLIF|NUMERIC|OCTET_LENGTH|OR|OVERLAY|PI|' ||
      'PLACING|POSITION|POWER|PRECISION|QUANTIZE|REPLACE|REVERSE|RIGHT|ROUND|RPAD|SIGN|SIMILAR|SIN|SINGULAR|SINH|' ||
      'SMALLINT|SOME|SQRT|STARTING|SUBSTRING|TAN|TANH|THEN|TIME|TIMESTAMP|TOTALORDER|TRIM|TRUNC|UNICODE_CHAR|' ||
      'UNICODE_VAL|UPPER|USING|UUID_TO_CHAR|VALUE|VARBINARY|VARCHAR|VARYING|WHEN|WHERE|WITH|';
    types = '|BIGINT|BINARY|BLOB|BOOLEAN|CHAR|CHARACTER|DATE|DEC|DECFLOAT|DECIMAL|DOUBLE|FLOAT|' ||
      'INT|INT128|INTEGER|NATIONAL|NCHAR|NUMERIC|REAL|SMALLINT|TIME|TIMESTAMP|TYPE|VARBINARY|VARCHAR|';
    IF (expression IS NULL) THEN
      RETURN 'no text to read';
    IF (CHAR_LENGTH(expression) > 8191) THEN
      RETURN 'a text too long to read';
    sql_text = expression;
    FOR SELECT token, kind FROM ptbr_udf.tokens(:sql_text) INTO token, kind DO
    BEGIN
      IF (kind = 'w' AND token = 'SELECT') THEN
        RETURN 'a subquery';
      /* CAST(x AS d) to a domain checks d's CHECK; a type names no domain,
         TYPE OF takes a domain's type alone. */
      IF (k1 = 'w' AND t1 = 'AS' AND (kind = 'q' OR (kind = 'w' AND POSITION('|' || token || '|' IN types) = 0))) THEN
        RETURN SUBSTRING('a cast to ' || IIF(kind = 'q', '"' || token || '"', token) FROM 1 FOR 300);
      IF (kind = 'p' AND token = '(' AND k1 IN ('w', 'q')) THEN
      BEGIN
        IF (k2 = 'p' AND t2 = '.') THEN
          RETURN SUBSTRING('a call of ' || IIF(k3 = 'q', '"' || t3 || '"', t3) || '.' ||
                           IIF(k1 = 'q', '"' || t1 || '"', t1) FROM 1 FOR 300);
        IF (k1 = 'q') THEN
          RETURN SUBSTRING('a call of "' || t1 || '"' FROM 1 FOR 300);
        IF (POSITION('|' || t1 || '|' IN builtins) = 0) THEN
          RETURN SUBSTRING('a call of ' || t1 FROM 1 FOR 300);
        IF (EXISTS(SELECT 1 FROM rdb$functions
                    WHERE rdb$function_name = :t1 AND rdb$package_name IS NULL)) THEN
          RETURN SUBSTRING('a call of ' || t1 || ', which a function of this database is named' FROM 1 FOR 300);
      END
      t3 = t2; k3 = k2;
      t2 = t1; k2 = k1;
      t1 = token; k1 = kind;
    END
    RETURN NULL;
  END

  PROCEDURE table_risks (table_name VARCHAR(63) CHARACTER SET UTF8, fresh SMALLINT, unseen SMALLINT)
    RETURNS (item VARCHAR(300) CHARACTER SET UTF8, reason VARCHAR(300) CHARACTER SET UTF8) AS
    DECLARE indexed INTEGER = 0;
    DECLARE new_index INTEGER = 0;
    DECLARE partial_indexed INTEGER;
    DECLARE partial_new INTEGER;
    DECLARE indexes VARCHAR(2000);
    DECLARE name VARCHAR(63) CHARACTER SET UTF8;
    DECLARE domain_name VARCHAR(63) CHARACTER SET UTF8;
    DECLARE source BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    /* Partial indexes exist where the database's own tables say so (ODS
       13.1, Firebird 5 and later; a file that Firebird 4 made has none). */
    DECLARE partial SMALLINT = 0;
  BEGIN
    IF (EXISTS(SELECT 1 FROM rdb$relation_fields
                WHERE rdb$relation_name = 'RDB$INDICES' AND rdb$field_name = 'RDB$CONDITION_BLR')) THEN
      partial = 1;
    SELECT COUNT(*), COUNT(IIF(rdb$record_version = CURRENT_TRANSACTION, 1, NULL)) FROM rdb$indices
     WHERE rdb$relation_name = :table_name AND rdb$expression_blr IS NOT NULL
       AND COALESCE(rdb$index_inactive, 0) = 0
      INTO indexed, new_index;
    IF (partial = 1) THEN
    BEGIN
      EXECUTE STATEMENT ('SELECT COUNT(*), COUNT(IIF(rdb$record_version = CURRENT_TRANSACTION, 1, NULL))
                            FROM rdb$indices
                           WHERE rdb$relation_name = ? AND rdb$condition_blr IS NOT NULL
                             AND COALESCE(rdb$index_inactive, 0) = 0') (table_name)
        INTO partial_indexed, partial_new;
      indexed = indexed + partial_indexed;
      new_index = new_index + partial_new;
    END
    IF (unseen = 1) THEN
      new_index = 1;
    IF (indexed + new_index = 0) THEN
      EXIT;
    IF (new_index > 0) THEN
      fresh = 0;
    /* Each index's expression, and its condition where there are partial
       indexes. */
    indexes = 'SELECT TRIM(rdb$index_name), rdb$expression_source FROM rdb$indices
                WHERE rdb$relation_name = :t AND rdb$expression_blr IS NOT NULL
                  AND COALESCE(rdb$index_inactive, 0) = 0
                  AND (CAST(:f AS SMALLINT) = 0 OR rdb$record_version = CURRENT_TRANSACTION)';
    IF (partial = 1) THEN
      indexes = indexes || ' UNION ALL ' || REPLACE(indexes, 'expression', 'condition');
    FOR EXECUTE STATEMENT (indexes) (t := table_name, f := fresh) INTO name, source DO
    BEGIN
      item = 'index ' || name;
      reason = ptbr_udf.unprovable(source);
      IF (reason IS NOT NULL) THEN SUSPEND;
    END
    FOR SELECT TRIM(rf.rdb$field_name), TRIM(f.rdb$field_name),
               IIF(f.rdb$computed_blr IS NOT NULL, f.rdb$computed_source, f.rdb$validation_source)
          FROM rdb$relation_fields rf JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
         WHERE rf.rdb$relation_name = :table_name
           AND (f.rdb$computed_blr IS NOT NULL OR f.rdb$validation_blr IS NOT NULL)
           AND (:fresh = 0 OR rf.rdb$record_version = CURRENT_TRANSACTION
                OR f.rdb$record_version = CURRENT_TRANSACTION)
         ORDER BY rf.rdb$field_position
          INTO name, domain_name, source DO
    BEGIN
      item = IIF(domain_name STARTING WITH 'RDB$', 'computed column ' || table_name || '.' || name,
                 'the CHECK of domain ' || domain_name || ' (column ' || table_name || '.' || name || ')');
      reason = ptbr_udf.unprovable(source);
      IF (reason IS NOT NULL) THEN SUSPEND;
    END
  END

  PROCEDURE risks
    RETURNS (table_name VARCHAR(63) CHARACTER SET UTF8, item VARCHAR(300) CHARACTER SET UTF8,
             reason VARCHAR(300) CHARACTER SET UTF8) AS
  BEGIN
    FOR SELECT DISTINCT TRIM(rdb$relation_name) FROM rdb$indices
         WHERE COALESCE(rdb$system_flag, 0) = 0
          INTO table_name DO
      FOR SELECT item, reason FROM ptbr_udf.table_risks(:table_name, 0, 0) INTO item, reason DO
        SUSPEND;
  END

  PROCEDURE check_gc RETURNS (line VARCHAR(1000) CHARACTER SET UTF8) AS
    DECLARE problem VARCHAR(300) CHARACTER SET UTF8;
    DECLARE table_name VARCHAR(63) CHARACTER SET UTF8;
    DECLARE last_table VARCHAR(63) CHARACTER SET UTF8 = '';
    DECLARE item VARCHAR(300) CHARACTER SET UTF8;
    DECLARE reason VARCHAR(300) CHARACTER SET UTF8;
    DECLARE n INTEGER = 0;
  BEGIN
    /* With no external routine declared, nothing here can reach a UDR. */
    IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$engine_name IS NOT NULL AND COALESCE(rdb$system_flag, 0) = 0)
        AND NOT EXISTS(SELECT 1 FROM rdb$procedures WHERE rdb$engine_name IS NOT NULL AND COALESCE(rdb$system_flag, 0) = 0)) THEN
    BEGIN
      line = 'ptbr_udf: no UDR is declared in this database: its garbage collector cannot compute one';
      SUSPEND;
      EXIT;
    END
    problem = ptbr_udf.gc_problem();
    FOR SELECT table_name, item, reason FROM ptbr_udf.risks INTO table_name, item, reason DO
    BEGIN
      IF (table_name <> last_table) THEN n = n + 1;
      last_table = table_name;
      line = 'table ' || table_name || ': ' || item || ' has ' || reason;
      SUSPEND;
    END
    IF (problem IS NULL) THEN
      problem = 'the garbage collector policy in force is safe for them';
    ELSE IF (n = 0) THEN
      problem = 'nothing is at risk, though ' || problem;
    ELSE
      problem = 'UNSAFE: ' || problem || '; ' || ptbr_udf.gc_advice(problem);
    IF (n = 1) THEN
      line = 'ptbr_udf: 1 table with an expression or partial index carries';
    ELSE
      line = 'ptbr_udf: ' || n || ' tables with an expression or partial index carry';
    line = line || ' what the garbage collector would compute and the guard cannot prove free of a UDR; ' ||
           problem;
    SUSPEND;
  END

  /* A refusal: PTBR_UDR_GC_UNSAFE raised with its message. Through EXECUTE
     STATEMENT, as the turns below, so that the package does not depend on
     the exception: the uninstall drops both in one transaction. (Declared
     here alone, it is the body's own.) */
  PROCEDURE refuse (message VARCHAR(1000) CHARACTER SET UTF8) AS
  BEGIN
    EXECUTE STATEMENT ('EXECUTE BLOCK (m VARCHAR(1000) CHARACTER SET UTF8 = ?) AS BEGIN EXCEPTION ptbr_udr_gc_unsafe m; END')
      (message);
  END

  PROCEDURE take_turn (kind CHAR(1), name VARCHAR(63) CHARACTER SET UTF8) AS
  BEGIN
    /* Through EXECUTE STATEMENT, so that the package does not depend on the
       table: the uninstall drops both in one transaction. */
    EXECUTE STATEMENT ('UPDATE OR INSERT INTO ptbr_udf$turns (name, changed_by) VALUES (?, CAST(CURRENT_TRANSACTION AS VARCHAR(20)))
                        MATCHING (name)') (kind || ':' || name)
      WITH CALLER PRIVILEGES;
    /* lock_conflict, deadlock and update_conflict, by number: a name is
       looked up under the server's locale (in tr_TR "i" is no "I"). */
    WHEN ANY DO
      IF (GDSCODE NOT IN (335544345, 335544336, 335544451)) THEN
        EXCEPTION;
      ELSE
        EXECUTE PROCEDURE refuse('ptbr_udf: refused: another transaction is changing what ' ||
           TRIM(IIF(kind = 'D', 'domain', 'table')) || ' ' || name || ' carries (or has since this one began);' ||
           ' the guard lets one change at a time through: commit or roll back the other, then run this' ||
           ' again in a new transaction');
  END

  PROCEDURE guard (event_type VARCHAR(63) CHARACTER SET UTF8, object_type VARCHAR(63) CHARACTER SET UTF8,
                   object_name VARCHAR(63) CHARACTER SET UTF8, sql_text BLOB SUB_TYPE TEXT CHARACTER SET UTF8) AS
    DECLARE problem VARCHAR(300) CHARACTER SET UTF8;
    DECLARE table_name VARCHAR(63) CHARACTER SET UTF8;
    DECLARE domain_name VARCHAR(63) CHARACTER SET UTF8;
    DECLARE item VARCHAR(300) CHARACTER SET UTF8;
    DECLARE reason VARCHAR(300) CHARACTER SET UTF8;
    DECLARE found VARCHAR(1000) CHARACTER SET UTF8 = '';
    DECLARE more INTEGER = 0;
    DECLARE token VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE kind CHAR(1);
    DECLARE start_at INTEGER;
    DECLARE statement VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE step SMALLINT = 0;
    DECLARE unseen VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE tables VARCHAR(8191) CHARACTER SET UTF8 = '|';
    DECLARE indexed SMALLINT;
  BEGIN
    IF (event_type = 'DROP' OR object_type NOT IN ('TABLE', 'INDEX', 'DOMAIN')) THEN
      EXIT;
    problem = ptbr_udf.gc_problem();
    IF (problem IS NULL) THEN
      EXIT;
    statement = SUBSTRING(sql_text FROM 1 FOR 8191);
    /* What the statement may change: one table, the table of one index, or
       every table with a column of one domain. */
    IF (object_type = 'TABLE') THEN
      tables = '|' || object_name || '|';
    ELSE IF (object_type = 'DOMAIN') THEN
    BEGIN
      EXECUTE PROCEDURE ptbr_udf.take_turn('D', object_name);
      FOR SELECT DISTINCT TRIM(rdb$relation_name) FROM rdb$relation_fields WHERE rdb$field_source = :object_name
          INTO table_name DO
        tables = tables || table_name || '|';
    END
    ELSE
    BEGIN
      /* SET STATISTICS changes no key. */
      IF (event_type = 'ALTER') THEN
        FOR SELECT FIRST 4 token FROM ptbr_udf.tokens(:statement) INTO token DO
          IF (token = 'STATISTICS') THEN EXIT;
      FOR SELECT DISTINCT TRIM(rdb$relation_name) FROM rdb$indices WHERE rdb$index_name = :object_name
          INTO table_name DO
        tables = tables || table_name || '|';
      /* Firebird 6 shows an index made in this transaction only at its
         commit: its table and its text are read in the statement (CREATE
         ... INDEX name ON table [COMPUTED [BY]] (...) [WHERE ...]). */
      IF (tables = '|') THEN
      BEGIN
        IF (CHAR_LENGTH(sql_text) > 8191) THEN
          found = 'index ' || object_name || ' (a statement too long to read)';
        FOR SELECT token, kind, start_at FROM ptbr_udf.tokens(:statement) INTO token, kind, start_at DO
        BEGIN
          IF (step = 2 AND kind = 'p' AND token = '.') THEN
            step = 1;
          ELSE IF (step = 2) THEN
          BEGIN
            unseen = SUBSTRING(statement FROM start_at);
            LEAVE;
          END
          ELSE IF (step = 1 AND kind IN ('w', 'q')) THEN
          BEGIN
            table_name = token;
            step = 2;
          END
          ELSE IF (step = 0 AND kind = 'w' AND token = 'ON') THEN
            step = 1;
        END
        IF (table_name IS NULL) THEN
          EXECUTE PROCEDURE refuse('ptbr_udf: refused: the table of index ' || object_name || ' could not be read in the statement, and ' ||
             problem || '; ' || ptbr_udf.gc_advice(problem));
        tables = '|' || table_name || '|';
      END
    END
    WHILE (CHAR_LENGTH(tables) > 1) DO
    BEGIN
      table_name = SUBSTRING(tables FROM 2 FOR POSITION('|', tables, 2) - 2);
      tables = SUBSTRING(tables FROM POSITION('|', tables, 2));
      EXECUTE PROCEDURE ptbr_udf.take_turn('R', table_name);
      FOR SELECT DISTINCT TRIM(f.rdb$field_name)
            FROM rdb$relation_fields rf JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
           WHERE rf.rdb$relation_name = :table_name AND f.rdb$field_name NOT STARTING WITH 'RDB$'
            INTO domain_name DO
        EXECUTE PROCEDURE ptbr_udf.take_turn('D', domain_name);
      IF (unseen IS NOT NULL) THEN
      BEGIN
        reason = ptbr_udf.unprovable(unseen);
        IF (reason IS NOT NULL) THEN
          found = 'index ' || object_name || ' has ' || reason;
        /* An index over plain columns only, with no condition, adds nothing. */
        IF (NOT EXISTS(SELECT 1 FROM ptbr_udf.tokens(:unseen) WHERE kind = 'w' AND token IN ('COMPUTED', 'WHERE'))) THEN
          unseen = NULL;
      END
      /* An index of Firebird 6 not yet shown counts from then on in this
         transaction: its table's row of turns says so. */
      indexed = 0;
      IF (unseen IS NOT NULL) THEN
      BEGIN
        EXECUTE STATEMENT ('UPDATE ptbr_udf$turns SET indexed_by = CAST(CURRENT_TRANSACTION AS VARCHAR(20))
                             WHERE name = ?') ('R:' || table_name)
          WITH CALLER PRIVILEGES;
        indexed = 1;
      END
      ELSE IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT SIMILAR TO '[345].%') THEN
        EXECUTE STATEMENT ('SELECT COUNT(*) FROM ptbr_udf$turns
                             WHERE name = ? AND indexed_by = CAST(CURRENT_TRANSACTION AS VARCHAR(20))')
          ('R:' || table_name)
          WITH CALLER PRIVILEGES
          INTO indexed;
      FOR SELECT item, reason FROM ptbr_udf.table_risks(:table_name, 1, :indexed)
          INTO item, reason DO
        IF (CHAR_LENGTH(found) > 300) THEN
          more = more + 1;
        ELSE
        BEGIN
          IF (found <> '') THEN found = found || ', ';
          found = found || item || ' has ' || reason;
        END
      IF (found <> '') THEN
        EXECUTE PROCEDURE refuse(SUBSTRING('ptbr_udf: refused: the garbage collector computes what a table with an expression or' ||
                     ' partial index carries, and on table ' || table_name || ' ' || found ||
                     IIF(more > 0, ' and ' || more || ' more', '') ||
                     ', which the guard cannot prove free of a UDR (only built-in functions and the table''s' ||
                     ' own columns are); a UDR there crashes the server (Firebird issue 6843), and ' || problem ||
                     '; ' || ptbr_udf.gc_advice(problem) FROM 1 FOR 1000));
    END
  END

  PROCEDURE call_bounds
    RETURNS (what VARCHAR(300) CHARACTER SET UTF8, max_length INTEGER, function_name VARCHAR(63) CHARACTER SET UTF8) AS
    DECLARE object_type SMALLINT;
    DECLARE object_name VARCHAR(63) CHARACTER SET UTF8;
    DECLARE label VARCHAR(200) CHARACTER SET UTF8;
    DECLARE source BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE sql_text VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE argument VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE calls INTEGER;
    DECLARE token VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE kind CHAR(1);
    DECLARE start_at INTEGER;
    DECLARE t1 VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE k1 CHAR(1);
    DECLARE t2 VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE k2 CHAR(1);
    DECLARE ending INTEGER;
  BEGIN
    FOR SELECT DISTINCT u.rdb$dependent_type, TRIM(u.rdb$dependent_name), TRIM(u.rdb$depended_on_name)
          FROM rdb$dependencies u
         WHERE u.rdb$depended_on_type = 15
           AND '@PTBR_TEXT_FUNCTION_NAMES@' CONTAINING '|' || TRIM(u.rdb$depended_on_name) || '|'
          INTO object_type, object_name, function_name DO
    BEGIN
      label = DECODE(object_type, 1, 'view ', 2, 'trigger ', 4, 'domain ', 5, 'procedure ', 6, 'index ',
                     15, 'function ', 'object ') || object_name;
      IF (object_type = 3) THEN
        SELECT FIRST 1 'column ' || TRIM(rf.rdb$relation_name) || '.' || TRIM(rf.rdb$field_name)
          FROM rdb$relation_fields rf
         WHERE rf.rdb$field_source = :object_name AND rf.rdb$base_field IS NULL
          INTO label;
      source = ptbr_udf.source_of(object_type, object_name);
      calls = 0;
      IF (source IS NOT NULL AND CHAR_LENGTH(source) <= 8191) THEN
      BEGIN
        sql_text = source;
        t1 = NULL; k1 = NULL;
        FOR SELECT token, kind, start_at FROM ptbr_udf.tokens(:sql_text) INTO token, kind, start_at DO
        BEGIN
          /* A call: the function's name (not a package's or a schema's
             routine) and its parenthesis; its text, the first argument. */
          IF (kind = 'p' AND token = '(' AND k1 IN ('w', 'q') AND t1 = function_name
              AND (k2 IS DISTINCT FROM 'p' OR t2 <> '.')) THEN
          BEGIN
            argument = SUBSTRING(sql_text FROM start_at + 1);
            ending = ptbr_udf.separator_at(argument, ',');
            argument = IIF(ending = 0, NULL, TRIM(SUBSTRING(argument FROM 1 FOR ending - 1)));
            what = SUBSTRING('what ' || label || ' passes to ' || function_name || ': ' ||
                             REPLACE(REPLACE(COALESCE(argument, '?'), ASCII_CHAR(10), ' '), ASCII_CHAR(13), ' ')
                             FROM 1 FOR 300);
            max_length = ptbr_udf.text_bound(argument, object_type, object_name, 0);
            calls = calls + 1;
            SUSPEND;
          END
          t2 = t1; k2 = k1;
          t1 = token; k1 = kind;
        END
      END
      IF (calls = 0) THEN
      BEGIN
        what = SUBSTRING('what ' || label || ' passes to ' || function_name ||
                         ' (a text the rule cannot read)' FROM 1 FOR 300);
        max_length = NULL;
        SUSPEND;
      END
    END
  END

  FUNCTION source_of (object_type SMALLINT, object_name VARCHAR(63) CHARACTER SET UTF8)
    RETURNS BLOB SUB_TYPE TEXT CHARACTER SET UTF8 AS
    DECLARE source BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE field_position SMALLINT;
    DECLARE sql_text VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE token VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE kind CHAR(1);
    DECLARE start_at INTEGER;
    DECLARE depth INTEGER;
    DECLARE item INTEGER = 0;
    DECLARE item_at INTEGER;
    DECLARE as_at INTEGER;
  BEGIN
    IF (object_type = 1) THEN
      SELECT rdb$view_source FROM rdb$relations WHERE rdb$relation_name = :object_name INTO source;
    ELSE IF (object_type = 2) THEN
      SELECT rdb$trigger_source FROM rdb$triggers WHERE rdb$trigger_name = :object_name INTO source;
    ELSE IF (object_type = 4) THEN
      SELECT rdb$validation_source FROM rdb$fields WHERE rdb$field_name = :object_name INTO source;
    ELSE IF (object_type = 5) THEN
      SELECT rdb$procedure_source FROM rdb$procedures
       WHERE rdb$procedure_name = :object_name AND rdb$package_name IS NULL INTO source;
    ELSE IF (object_type = 6) THEN
      SELECT rdb$expression_source FROM rdb$indices WHERE rdb$index_name = :object_name INTO source;
    ELSE IF (object_type = 15) THEN
      SELECT rdb$function_source FROM rdb$functions
       WHERE rdb$function_name = :object_name AND rdb$package_name IS NULL INTO source;
    ELSE IF (object_type = 3) THEN
    BEGIN
      SELECT rdb$computed_source FROM rdb$fields WHERE rdb$field_name = :object_name INTO source;
      IF (source IS NULL) THEN
        SELECT FIRST 1 rf.rdb$field_position, r.rdb$view_source
          FROM rdb$relation_fields rf
          JOIN rdb$relations r ON r.rdb$relation_name = rf.rdb$relation_name
         WHERE rf.rdb$field_source = :object_name AND rf.rdb$base_field IS NULL AND r.rdb$view_blr IS NOT NULL
          INTO field_position, source;
      IF (field_position IS NOT NULL) THEN
      BEGIN
        /* A view's column: the item at its position in the view's first
           select list, without its AS and name. */
        IF (CHAR_LENGTH(source) > 8191) THEN
          RETURN NULL;
        sql_text = source;
        source = NULL;
        FOR SELECT token, kind, start_at, depth FROM ptbr_udf.tokens(:sql_text) INTO token, kind, start_at, depth DO
        BEGIN
          IF (depth = 0 AND kind = 'w' AND token = 'SELECT' AND item_at IS NULL) THEN
            item_at = start_at + 6;
          ELSE IF (depth = 0 AND item_at IS NOT NULL
                   AND ((kind = 'p' AND token = ',') OR (kind = 'w' AND token = 'FROM'))) THEN
          BEGIN
            IF (item = field_position) THEN
            BEGIN
              source = SUBSTRING(sql_text FROM item_at FOR COALESCE(as_at, start_at) - item_at);
              LEAVE;
            END
            IF (token = 'FROM') THEN
              LEAVE;
            item = item + 1;
            item_at = start_at + 1;
            as_at = NULL;
          END
          ELSE IF (depth = 0 AND kind = 'w' AND token = 'AS') THEN
            as_at = start_at;
        END
      END
    END
    RETURN source;
  END

  FUNCTION text_bound (expression VARCHAR(8191) CHARACTER SET UTF8, object_type SMALLINT,
                       object_name VARCHAR(63) CHARACTER SET UTF8, depth SMALLINT) RETURNS INTEGER AS
    DECLARE total INTEGER = 0;
    DECLARE bound INTEGER;
    DECLARE depth_at INTEGER;
    DECLARE operand_at INTEGER = 1;
    DECLARE bar_at INTEGER = -1;
    /* Called through a statement of its own: a package whose routines call
       each other in a circle crashes Firebird 6 when the scripts make it
       again in one transaction with its header. */
    DECLARE operand_bound VARCHAR(200) = 'SELECT ptbr_udf.operand_bound(?, ?, ?, ?) FROM rdb$database';
    DECLARE token VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE kind CHAR(1);
    DECLARE start_at INTEGER;
  BEGIN
    /* A concatenation gives at most the sum of what its operands give. */
    IF (expression IS NULL OR depth > 20) THEN
      RETURN NULL;
    FOR SELECT token, kind, start_at, depth FROM ptbr_udf.tokens(:expression) INTO token, kind, start_at, depth_at DO
    BEGIN
      IF (depth_at = 0 AND kind = 'p' AND token = '|' AND bar_at = start_at - 1) THEN
      BEGIN
        EXECUTE STATEMENT (operand_bound)
          (SUBSTRING(expression FROM operand_at FOR bar_at - operand_at), object_type, object_name, depth)
          INTO bound;
        IF (bound IS NULL) THEN
          RETURN NULL;
        total = total + bound;
        operand_at = start_at + 1;
      END
      IF (kind = 'p' AND token = '|') THEN
        bar_at = start_at;
    END
    EXECUTE STATEMENT (operand_bound) (SUBSTRING(expression FROM operand_at), object_type, object_name, depth)
      INTO bound;
    RETURN total + bound;
  END

  FUNCTION operand_bound (expression VARCHAR(8191) CHARACTER SET UTF8, object_type SMALLINT,
                          object_name VARCHAR(63) CHARACTER SET UTF8, depth SMALLINT) RETURNS INTEGER AS
    DECLARE count_of INTEGER = 0;
    DECLARE depth_at INTEGER;
    DECLARE s1 INTEGER;
    DECLARE closed_at INTEGER;
    DECLARE last_at INTEGER;
    DECLARE inner_text VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE separator INTEGER;
    DECLARE bound INTEGER;
    DECLARE token VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE kind CHAR(1);
    DECLARE start_at INTEGER;
    DECLARE t1 VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE k1 CHAR(1);
    DECLARE t2 VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE k2 CHAR(1);
    DECLARE s2 INTEGER;
    DECLARE t3 VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE k3 CHAR(1);
  BEGIN
    FOR SELECT token, kind, start_at, depth FROM ptbr_udf.tokens(:expression) INTO token, kind, start_at, depth_at DO
    BEGIN
      count_of = count_of + 1;
      IF (count_of = 1) THEN BEGIN t1 = token; k1 = kind; s1 = start_at; END
      IF (count_of = 2) THEN BEGIN t2 = token; k2 = kind; s2 = start_at; END
      IF (count_of = 3) THEN BEGIN t3 = token; k3 = kind; END
      /* Where the parenthesis opened first (the first or the second token)
         closes. */
      IF (kind = 'p' AND token = ')' AND depth_at = 0 AND closed_at IS NULL) THEN
        closed_at = start_at;
      last_at = start_at;
    END
    /* A literal, a number, a name (:name in PSQL, or qualified). */
    IF (count_of = 1 AND k1 IN ('s', 'n')) THEN
      RETURN CHAR_LENGTH(t1);
    IF (count_of = 1 AND k1 IN ('w', 'q')) THEN
      RETURN ptbr_udf.name_bound(t1, object_type, object_name, depth + 1);
    IF (count_of = 2 AND k1 = 'p' AND t1 = ':' AND k2 IN ('w', 'q')) THEN
      RETURN ptbr_udf.name_bound(t2, object_type, object_name, depth + 1);
    IF (count_of = 3 AND k1 IN ('w', 'q') AND k2 = 'p' AND t2 = '.' AND k3 IN ('w', 'q')) THEN
      RETURN ptbr_udf.name_bound(t3, object_type, object_name, depth + 1);
    /* (expression) */
    IF (k1 = 'p' AND t1 = '(' AND closed_at = last_at) THEN
      RETURN ptbr_udf.text_bound(SUBSTRING(expression FROM s1 + 1 FOR last_at - s1 - 1), object_type, object_name, depth + 1);
    /* A call: CAST, or a function that gives no longer a text than the one
       it takes (mid gives 'incorrect !!!', 13 characters, for wrong
       positions). */
    IF (k1 = 'w' AND k2 = 'p' AND t2 = '(' AND closed_at = last_at) THEN
    BEGIN
      inner_text = SUBSTRING(expression FROM s2 + 1 FOR last_at - s2 - 1);
      IF (t1 = 'CAST') THEN
      BEGIN
        separator = ptbr_udf.separator_at(inner_text, 'AS');
        RETURN IIF(separator = 0, NULL, ptbr_udf.type_bound(SUBSTRING(inner_text FROM separator + 2), depth + 1));
      END
      IF (t1 IN ('UPPER', 'LOWER')) THEN
        RETURN ptbr_udf.text_bound(inner_text, object_type, object_name, depth + 1);
      /* SUBSTRING(x FROM a [FOR n]): no longer than x, nor than n where n
         is a number. */
      IF (t1 = 'SUBSTRING') THEN
      BEGIN
        separator = ptbr_udf.separator_at(inner_text, 'FROM');
        IF (separator = 0) THEN
          RETURN NULL;
        bound = ptbr_udf.text_bound(SUBSTRING(inner_text FROM 1 FOR separator - 1),
                                    object_type, object_name, depth + 1);
        inner_text = SUBSTRING(inner_text FROM separator);
        separator = ptbr_udf.separator_at(inner_text, 'FOR');
        inner_text = TRIM(IIF(separator = 0, '', SUBSTRING(inner_text FROM separator + 3)));
        IF (inner_text SIMILAR TO '[0-9]{1,9}') THEN
          RETURN MINVALUE(COALESCE(bound, CAST(inner_text AS INTEGER)), CAST(inner_text AS INTEGER));
        RETURN bound;
      END
      IF ('@PTBR_TEXT_FUNCTION_NAMES@' CONTAINING '|' || t1 || '|') THEN
      BEGIN
        separator = ptbr_udf.separator_at(inner_text, ',');
        bound = ptbr_udf.text_bound(IIF(separator = 0, inner_text, SUBSTRING(inner_text FROM 1 FOR separator - 1)),
                                    object_type, object_name, depth + 1);
        RETURN IIF(t1 = 'MID', MAXVALUE(bound, 13), bound);
      END
    END
    RETURN NULL;
  END

  FUNCTION name_bound (name VARCHAR(63) CHARACTER SET UTF8, object_type SMALLINT,
                       object_name VARCHAR(63) CHARACTER SET UTF8, depth SMALLINT) RETURNS INTEGER AS
    DECLARE found SMALLINT = 0;
    DECLARE longest INTEGER = 0;
    DECLARE bound INTEGER;
    DECLARE field_name VARCHAR(63) CHARACTER SET UTF8;
    DECLARE sql_text VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE source BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
    DECLARE token VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE kind CHAR(1);
    DECLARE start_at INTEGER;
    DECLARE t1 VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE t2 VARCHAR(8191) CHARACTER SET UTF8;
  BEGIN
    IF (depth > 20) THEN
      RETURN NULL;
    /* VALUE in a domain's CHECK. */
    IF (object_type = 4 AND name = 'VALUE') THEN
      RETURN ptbr_udf.field_bound(object_name, depth + 1);
    /* The routine's own parameters. */
    FOR SELECT rdb$field_source FROM rdb$procedure_parameters
         WHERE :object_type = 5 AND rdb$procedure_name = :object_name AND rdb$parameter_name = :name
           AND rdb$package_name IS NULL
        UNION ALL
        SELECT rdb$field_source FROM rdb$function_arguments
         WHERE :object_type = 15 AND rdb$function_name = :object_name AND rdb$argument_name = :name
           AND rdb$package_name IS NULL
        INTO field_name DO
    BEGIN
      bound = ptbr_udf.field_bound(field_name, depth + 1);
      IF (bound IS NULL) THEN
        RETURN NULL;
      found = 1;
      longest = MAXVALUE(longest, bound);
    END
    /* Its variables: DECLARE [VARIABLE] name type, in its text. */
    IF (object_type IN (2, 5, 15)) THEN
    BEGIN
      source = ptbr_udf.source_of(object_type, object_name);
      IF (CHAR_LENGTH(source) > 8191) THEN
        RETURN NULL;
      sql_text = source;
      FOR SELECT token, kind, start_at FROM ptbr_udf.tokens(:sql_text) INTO token, kind, start_at DO
      BEGIN
        IF (kind IN ('w', 'q') AND token = name
            AND (t1 = 'DECLARE' OR (t1 = 'VARIABLE' AND t2 = 'DECLARE'))) THEN
        BEGIN
          bound = ptbr_udf.type_bound(SUBSTRING(sql_text FROM start_at + CHAR_LENGTH(token) + IIF(kind = 'q', 2, 0)),
                                      depth + 1);
          IF (bound IS NULL) THEN
            RETURN NULL;
          found = 1;
          longest = MAXVALUE(longest, bound);
        END
        t2 = t1;
        t1 = IIF(kind = 'w', token, '');
      END
    END
    /* The columns of that name of the tables and views it reads, and the
       outputs of that name of the procedures it reads. */
    FOR SELECT rf.rdb$field_source
          FROM rdb$dependencies d
          JOIN rdb$relation_fields rf ON rf.rdb$relation_name = d.rdb$depended_on_name
                                     AND rf.rdb$field_name = d.rdb$field_name
         WHERE d.rdb$dependent_name = :object_name AND d.rdb$dependent_type = :object_type
           AND d.rdb$depended_on_type IN (0, 1) AND d.rdb$field_name = :name
        UNION ALL
        SELECT pp.rdb$field_source
          FROM rdb$dependencies d
          JOIN rdb$procedure_parameters pp ON pp.rdb$procedure_name = d.rdb$depended_on_name
                                          AND pp.rdb$parameter_name = d.rdb$field_name
                                          AND pp.rdb$package_name IS NULL AND pp.rdb$parameter_type = 1
         WHERE d.rdb$dependent_name = :object_name AND d.rdb$dependent_type = :object_type
           AND d.rdb$depended_on_type = 5 AND d.rdb$field_name = :name
        INTO field_name DO
    BEGIN
      bound = ptbr_udf.field_bound(field_name, depth + 1);
      IF (bound IS NULL) THEN
        RETURN NULL;
      found = 1;
      longest = MAXVALUE(longest, bound);
    END
    RETURN IIF(found = 1, longest, NULL);
  END

  FUNCTION field_bound (field_name VARCHAR(63) CHARACTER SET UTF8, depth SMALLINT) RETURNS INTEGER AS
    DECLARE field_type SMALLINT;
    DECLARE characters INTEGER;
    DECLARE computed SMALLINT;
    DECLARE source BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
  BEGIN
    SELECT rdb$field_type, rdb$character_length, IIF(rdb$computed_blr IS NULL, 0, 1)
      FROM rdb$fields WHERE rdb$field_name = :field_name
      INTO field_type, characters, computed;
    /* A computed column, or a view's column made of an expression: what its
       expression gives, not the type the engine gave it (which, for a call
       of these functions, is their declared length). */
    IF (computed = 1) THEN
    BEGIN
      source = ptbr_udf.source_of(3, field_name);
      RETURN IIF(CHAR_LENGTH(source) > 8191, NULL, ptbr_udf.text_bound(source, 3, field_name, depth + 1));
    END
    IF (field_type IN (14, 37)) THEN
      RETURN characters;
    /* A number, a date, a time or a boolean converts to fewer than 64
       characters; a BLOB has no bound. */
    IF (field_type IN (7, 8, 10, 12, 13, 16, 23, 24, 25, 26, 27, 28, 29, 35)) THEN
      RETURN 64;
    RETURN NULL;
  END

  FUNCTION type_bound (type_text VARCHAR(8191) CHARACTER SET UTF8, depth SMALLINT) RETURNS INTEGER AS
    DECLARE count_of INTEGER = 0;
    DECLARE token VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE kind CHAR(1);
    DECLARE t1 VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE k1 CHAR(1);
    DECLARE previous VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE characters INTEGER;
  BEGIN
    /* CHAR, CHARACTER, VARCHAR, NCHAR, NATIONAL CHARACTER [VARYING] (n);
       CHAR alone is CHAR(1). */
    FOR SELECT FIRST 6 token, kind FROM ptbr_udf.tokens(:type_text) INTO token, kind DO
    BEGIN
      count_of = count_of + 1;
      IF (count_of = 1) THEN BEGIN t1 = token; k1 = kind; END
      IF (kind = 'n' AND previous = '(' AND characters IS NULL) THEN
        characters = CAST(token AS INTEGER);
      previous = token;
    END
    IF (k1 = 'w' AND t1 IN ('CHAR', 'CHARACTER', 'VARCHAR', 'NCHAR', 'NATIONAL')) THEN
      RETURN COALESCE(characters, IIF(t1 = 'VARCHAR', NULL, 1));
    IF (k1 = 'w' AND t1 IN ('SMALLINT', 'INTEGER', 'INT', 'BIGINT', 'INT128', 'NUMERIC', 'DECIMAL', 'DEC',
                            'FLOAT', 'REAL', 'DOUBLE', 'DECFLOAT', 'DATE', 'TIME', 'TIMESTAMP', 'BOOLEAN')) THEN
      RETURN 64;
    /* A domain. */
    IF (k1 IN ('w', 'q') AND EXISTS(SELECT 1 FROM rdb$fields WHERE rdb$field_name = :t1)) THEN
      RETURN ptbr_udf.field_bound(t1, depth + 1);
    RETURN NULL;
  END

  FUNCTION separator_at (sql_text VARCHAR(8191) CHARACTER SET UTF8, separator VARCHAR(10)) RETURNS INTEGER AS
    DECLARE token VARCHAR(8191) CHARACTER SET UTF8;
    DECLARE kind CHAR(1);
    DECLARE start_at INTEGER;
    DECLARE depth INTEGER;
  BEGIN
    FOR SELECT token, kind, start_at, depth FROM ptbr_udf.tokens(:sql_text) INTO token, kind, start_at, depth DO
    BEGIN
      IF (depth = 0 AND kind IN ('p', 'w') AND token = separator) THEN
        RETURN start_at;
      /* The parenthesis that closes around the text. */
      IF (depth < 0) THEN
        RETURN start_at;
    END
    RETURN 0;
  END
END^
SET TERM ;^
