  /* A name as a statement may write it: bare where it may be, as dialect 1
     reads "X" as a string, and quoted where it must be (lower case, spaces). */
  DECLARE FUNCTION sql_name (name VARCHAR(63) CHARACTER SET UTF8)
    RETURNS VARCHAR(130) CHARACTER SET UTF8 AS
  BEGIN
    name = TRIM(name);
    RETURN IIF(name SIMILAR TO '[A-Z][A-Z0-9_$]*', name, '"' || REPLACE(name, '"', '""') || '"');
  END
