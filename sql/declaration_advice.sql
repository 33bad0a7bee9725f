/* Which declaration the texts of this database need, and what each costs
   per call on this engine: read from the system tables once the switch has
   committed, and changing nothing. */
SET TERM ^;
EXECUTE BLOCK RETURNS (ptbr_udf VARCHAR(1500) CHARACTER SET UTF8) AS
  DECLARE what VARCHAR(300) CHARACTER SET UTF8;
  DECLARE longest INTEGER;
  DECLARE needed INTEGER;
  DECLARE script VARCHAR(100);
  DECLARE column_what VARCHAR(300) CHARACTER SET UTF8;
  DECLARE column_length INTEGER;
  DECLARE column_needed INTEGER;
  DECLARE column_script VARCHAR(100);
  DECLARE major INTEGER;
  DECLARE udf_cost NUMERIC(9, 2);
  DECLARE needed_cost NUMERIC(9, 2);
  DECLARE characters INTEGER;
  DECLARE cost NUMERIC(9, 2);
  DECLARE costs VARCHAR(600) = '';
  DECLARE unproved VARCHAR(300) CHARACTER SET UTF8;
  DECLARE top_characters INTEGER;
  DECLARE top_script VARCHAR(100);
  DECLARE top VARCHAR(300);
  /* The charset this script declares the functions' texts in. */
  DECLARE declares VARCHAR(10) = '@CHARSET@';
BEGIN
  /* What each call of the functions in the database's objects is given, by
     the rule of the package PTBR_UDF (call_bounds): the longest, and the
     first whose length cannot be proved, which only the longest
     declaration is sure to hold. */
  SELECT FIRST 1 t.what || ' (' || t.max_length || ' characters)', t.max_length
    FROM ptbr_udf.call_bounds t
   WHERE t.max_length IS NOT NULL
   ORDER BY t.max_length DESC, t.what
    INTO what, longest;
  SELECT FIRST 1 t.what FROM ptbr_udf.call_bounds t WHERE t.max_length IS NULL ORDER BY t.what
    INTO unproved;
  SELECT FIRST 1 characters, script FROM (@PTBR_DECLARATION_ROWS@) d
   WHERE characters >= COALESCE(:longest, 0) ORDER BY characters
    INTO needed, script;
  /* The longest declaration, for a text none holds or whose length
     cannot be proved. */
  SELECT FIRST 1 characters, script FROM (@PTBR_DECLARATION_ROWS@) d ORDER BY characters DESC
    INTO top_characters, top_script;
  top = 'VARCHAR(' || top_characters || ') CHARACTER SET @CHARSET@ (' ||
        IIF(top_characters = @LENGTH@, 'the declaration this script made', top_script) || ')';
  /* The applications' own queries are not in the system tables: the
     longest stored text column of a table, should it be longer. */
  SELECT FIRST 1 TRIM(rf.rdb$relation_name) || '.' || TRIM(rf.rdb$field_name) ||
                 ' (' || fd.rdb$character_length || ' characters)', fd.rdb$character_length
    FROM rdb$relation_fields rf
    JOIN rdb$relations r ON r.rdb$relation_name = rf.rdb$relation_name
    JOIN rdb$fields fd ON fd.rdb$field_name = rf.rdb$field_source
   WHERE COALESCE(r.rdb$system_flag, 0) = 0 AND r.rdb$view_blr IS NULL
     AND fd.rdb$computed_blr IS NULL AND fd.rdb$field_type IN (14, 37)
   ORDER BY fd.rdb$character_length DESC, 1
    INTO column_what, column_length;
  SELECT FIRST 1 characters, script FROM (@PTBR_DECLARATION_ROWS@) d
   WHERE characters >= :column_length ORDER BY characters
    INTO column_needed, column_script;

  major = CAST(SUBSTRING(RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') FROM 1 FOR
                         POSITION('.' IN RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION')) - 1) AS INTEGER);
  SELECT us FROM (@PTBR_COST_ROWS@) c WHERE c.major = :major AND c.bytes = 0 INTO udf_cost;
  SELECT FIRST 1 us FROM (@PTBR_COST_ROWS@) c
   WHERE c.major = :major AND c.bytes >= :needed * @PTBR_BYTES_PER_CHARACTER@ ORDER BY c.bytes
    INTO needed_cost;

  /* In UTF8 the longest declaration holds 8191 characters, and a script
     takes UTF8 declarations back to a single-byte charset only where every
     text of the database is within it. */
  IF (unproved IS NOT NULL AND declares <> 'UTF8') THEN
    ptbr_udf = 'ptbr_udf: no length can be proved for ' || unproved || ' (a BLOB, or an expression' ||
               ' whose length the system tables do not bound): only the longest declaration, ' || top ||
               ', is sure to hold it';
  ELSE IF (unproved IS NOT NULL OR needed IS NULL) THEN
    ptbr_udf = 'ptbr_udf: ' || COALESCE('no length can be proved for ' || unproved ||
                                        ' (a BLOB, or an expression whose length the system tables do not bound)',
                                        what || ' is longer than any declaration in @CHARSET@ holds') ||
               ': the longest, ' || top || ', holds ' || top_characters || ' characters, and a longer' ||
               ' text fails there with "string right truncation"' ||
               TRIM(IIF(declares = 'UTF8', '; no script takes UTF8 declarations back to a' ||
                        ' single-byte charset while a text of the database may hold a character beyond it,' ||
                        ' so bound what reaches the functions where it is made' ||
                        ' (SUBSTRING(... FROM 1 FOR ' || top_characters || ') in the object that passes it)', ''));
  ELSE
    ptbr_udf = 'ptbr_udf: ' ||
      COALESCE('the longest text that reaches the functions is ' || what,
               'no view, trigger, routine, computed column, CHECK or index calls the functions') ||
      '; VARCHAR(' || needed || ') CHARACTER SET @CHARSET@ holds it: ' ||
      IIF(needed = @LENGTH@, 'the declaration this script made', script || ' declares it') ||
      TRIM(IIF(column_length > needed,
          '; the longest text column, ' || column_what || ', reaches them through no view, trigger,' ||
          ' procedure, function or computed column: if your applications pass it to them, ' ||
          COALESCE('VARCHAR(' || column_needed || ') holds it (' || column_script || ')',
                   'no declaration in @CHARSET@ holds it'),
          ''));
  SUSPEND;

  IF (udf_cost IS NULL) THEN
    ptbr_udf = 'ptbr_udf: on Firebird ' || major || ' the cost per call was not measured' ||
               ' (scripts/bench-sql.sh --lengths measures it)';
  ELSE
  BEGIN
    FOR SELECT d.characters,
               (SELECT FIRST 1 c.us FROM (@PTBR_COST_ROWS@) c
                 WHERE c.major = :major AND c.bytes >= d.characters * @PTBR_BYTES_PER_CHARACTER@
                 ORDER BY c.bytes)
          FROM (@PTBR_DECLARATION_ROWS@) d ORDER BY d.characters
          INTO characters, cost DO
      costs = costs || ', VARCHAR(' || characters || ') ' || cost ||
              ' (' || CAST(cost / udf_cost AS NUMERIC(9, 2)) || ' x)';
    ptbr_udf = 'ptbr_udf: on Firebird ' || major || ' (one machine''s measurement, made once by ptbr_udf''s' ||
               ' developers on names of about 15 characters, not this server''s) a call of tirar_acento' ||
               ' cost, in microseconds net per row: the UDF edition ' || udf_cost || costs ||
               ' (x: times the UDF edition; texts in @CHARSET@); the UDF edition''s own cost follows the' ||
               ' machine (each of its calls makes 9 system calls; 2.6 to 3.8 microseconds on another' ||
               ' machine, where on Firebird 3.0.11 32765 cost 0.68 x), so the ratios to it are not this server''s either' ||
               TRIM(IIF(declares = 'UTF8',
                   ', and on UTF8 texts of about 2 000 characters the engine''s own character counting' ||
                   ' made every UTF8 declaration cost 2.4 to 3.5 x the UDF edition there', '')) ||
               ': measure on this server (scripts/bench-sql.sh --lengths) before choosing by cost';
  END
  SUSPEND;
END^
SET TERM ;^
