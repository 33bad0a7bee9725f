/* The functions must carry the database's texts: on a database whose
   default character set is a single-byte one, @CHARSET@ declarations that
   lack some of its characters would fail on them ('€' in a WIN1252 database
   under ISO8859_1 declarations: "Cannot transliterate character between
   character sets"). UTF8 declarations carry every text of a character set;
   on a UTF8 database the single-byte ones take what their charset has, as
   documented.
   Texts of no character set (NONE: a database's default, or a column's) are
   bytes the engine keeps as they were written, and old databases hold
   ISO 8859-1 bytes there, written over NONE connections. A single-byte
   declaration receives those bytes as they are, as the UDF edition does; a
   UTF8 one takes them only as valid UTF-8, and 'ã' (ISO 8859-1's byte E3)
   fails with "Malformed string", in every query that passes such a text.
   So UTF8 declarations are refused on a database whose default character
   set is NONE, or which has a text column of it: the applications' own
   queries are not in the system tables, and any such column may reach the
   functions through them.
   A DBA who knows that every text that reaches the functions is within
   @CHARSET@ (UTF8 declarations: that the texts of no character set are
   UTF-8) says so first, in the same session, and the script goes ahead:
     SELECT RDB$SET_CONTEXT('USER_SESSION', 'PTBR_UDF_TEXTS', '@CHARSET@') FROM RDB$DATABASE; */
SET TERM ^;
EXECUTE BLOCK RETURNS (ptbr_udf VARCHAR(8000) CHARACTER SET UTF8) AS
  DECLARE texts VARCHAR(63);
  DECLARE none_default SMALLINT;
  DECLARE none_columns BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
  DECLARE stop INTEGER;
  /* The charset this script declares the functions' texts in. */
  DECLARE declares VARCHAR(10) = '@CHARSET@';
BEGIN
  IF (RDB$GET_CONTEXT('USER_SESSION', 'PTBR_UDF_TEXTS') IS NOT DISTINCT FROM declares) THEN
    EXIT;
  SELECT TRIM(c.rdb$character_set_name)
    FROM rdb$database d JOIN rdb$character_sets c ON c.rdb$character_set_name = d.rdb$character_set_name
   WHERE c.rdb$bytes_per_character = 1 AND c.rdb$character_set_name NOT IN ('NONE', 'OCTETS', 'ASCII')
     AND c.rdb$character_set_name <> :declares AND :declares <> 'UTF8'
    INTO texts;
  IF (texts IS NOT NULL) THEN
    ptbr_udf = 'ptbr_udf: nothing was changed; this database''s texts are ' || texts ||
      ' (its default character set), and @SCRIPT@ declares the functions'' texts in @CHARSET@,' ||
      ' which lacks characters ' || texts || ' has: they would fail with "Cannot transliterate character' ||
      ' between character sets"; ' ||
      IIF(texts IN ('ISO8859_1', 'WIN1252'),
          REPLACE('@SCRIPT@', '@CHARSET_SUFFIX@', LOWER(texts)) || ' declares them in ' || texts,
          '@TEXTS_ELSEWHERE@');

  /* Texts of no character set, under UTF8 declarations: the database's
     default, and each text column (CHAR, VARCHAR, text BLOB) of a table
     (but the UDR edition's own, PTBR_UDF$...). */
  IF (declares = 'UTF8') THEN
  BEGIN
    SELECT IIF(COALESCE(rdb$character_set_name, 'NONE') = 'NONE', 1, 0) FROM rdb$database INTO none_default;
    SELECT LIST(TRIM(rf.rdb$relation_name) || '.' || TRIM(rf.rdb$field_name), ', ')
      FROM rdb$relation_fields rf
      JOIN rdb$relations r ON r.rdb$relation_name = rf.rdb$relation_name
      JOIN rdb$fields fd ON fd.rdb$field_name = rf.rdb$field_source
     WHERE COALESCE(r.rdb$system_flag, 0) = 0 AND r.rdb$view_blr IS NULL AND fd.rdb$character_set_id = 0
       AND r.rdb$relation_name NOT STARTING WITH 'PTBR_UDF$'
       AND (fd.rdb$field_type IN (14, 37) OR (fd.rdb$field_type = 261 AND fd.rdb$field_sub_type = 1))
      INTO none_columns;
    IF (none_default = 1 OR none_columns IS NOT NULL) THEN
    BEGIN
      texts = 'NONE';
      IF (CHAR_LENGTH(none_columns) > 6000) THEN
        none_columns = SUBSTRING(none_columns FROM 1 FOR 6000) || '...';
      ptbr_udf = 'ptbr_udf: nothing was changed; this database has texts of no character set (NONE' ||
        TRIM(IIF(none_default = 1, ': its default character set', '')) ||
        COALESCE(IIF(none_default = 1, '; ', ': ') || 'the columns ' || none_columns, '') ||
        '), bytes the engine keeps as they were written, ISO 8859-1 ones in a database written over' ||
        ' NONE connections; @SCRIPT@ declares the functions'' texts in UTF8, which takes such bytes only' ||
        ' as valid UTF-8: a text with an accent (ISO 8859-1''s byte E3 for ''ã'') would fail with' ||
        ' "Malformed string" in every query that passes it, your applications'' own too (they are not' ||
        ' in the system tables); @SINGLE_BYTE_SCRIPTS@ keeps them working: it takes those bytes as they' ||
        ' are, as the UDF edition does';
    END
  END

  IF (texts IS NOT NULL) THEN
  BEGIN
    ptbr_udf = ptbr_udf ||
      ' (to declare them in @CHARSET@ all the same, every text ' ||
      TRIM(IIF(texts = 'NONE', 'of no character set that reaches them being UTF-8',
                               'that reaches them being within @CHARSET@')) || ',' ||
      ' run SELECT RDB$SET_CONTEXT(''USER_SESSION'', ''PTBR_UDF_TEXTS'', ''@CHARSET@'') FROM RDB$DATABASE;' ||
      ' before this script, in the same isql session)';
    SUSPEND;
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
END^
SET TERM ;^
