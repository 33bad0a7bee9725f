/* The functions must carry the database's texts: on a database whose
   default character set is a single-byte one, @CHARSET@ declarations that
   lack some of its characters would fail on them ('€' in a WIN1252 database
   under ISO8859_1 declarations: "Cannot transliterate character between
   character sets"). UTF8 declarations carry every text; on a UTF8 database
   the single-byte ones take what their charset has, as documented. A DBA who
   knows that every text that reaches the functions is within @CHARSET@ says
   so first, in the same session, and the script goes ahead:
     SELECT RDB$SET_CONTEXT('USER_SESSION', 'PTBR_UDF_TEXTS', '@CHARSET@') FROM RDB$DATABASE; */
SET TERM ^;
EXECUTE BLOCK RETURNS (ptbr_udf VARCHAR(1000)) AS
  DECLARE texts VARCHAR(63);
  DECLARE stop INTEGER;
BEGIN
  SELECT TRIM(c.rdb$character_set_name)
    FROM rdb$database d JOIN rdb$character_sets c ON c.rdb$character_set_name = d.rdb$character_set_name
   WHERE c.rdb$bytes_per_character = 1 AND c.rdb$character_set_name NOT IN ('NONE', 'OCTETS', 'ASCII')
     AND c.rdb$character_set_name <> '@CHARSET@' AND '@CHARSET@' <> 'UTF8'
    INTO texts;
  IF (texts IS NOT NULL AND RDB$GET_CONTEXT('USER_SESSION', 'PTBR_UDF_TEXTS') IS DISTINCT FROM '@CHARSET@') THEN
  BEGIN
    ptbr_udf = 'ptbr_udf: nothing was changed; this database''s texts are ' || texts ||
      ' (its default character set), and @SCRIPT@ declares the functions'' texts in @CHARSET@,' ||
      ' which lacks characters ' || texts || ' has: they would fail with "Cannot transliterate character' ||
      ' between character sets"; ' ||
      IIF(texts IN ('ISO8859_1', 'WIN1252'),
          REPLACE('@SCRIPT@', '@CHARSET_SUFFIX@', LOWER(texts)) || ' declares them in ' || texts,
          '@TEXTS_ELSEWHERE@') ||
      ' (to declare them in @CHARSET@ all the same, every text that reaches them being within @CHARSET@,' ||
      ' run SELECT RDB$SET_CONTEXT(''USER_SESSION'', ''PTBR_UDF_TEXTS'', ''@CHARSET@'') FROM RDB$DATABASE;' ||
      ' before this script, in the same isql session)';
    SUSPEND;
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
END^
SET TERM ;^
