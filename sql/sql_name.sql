  /* A name as a statement may write it: quoted, as any name may be (a
     reserved word such as VALUE must be), but in a dialect 1 database, which
     reads "X" as a string and has only names written bare. */
  DECLARE FUNCTION sql_name (name VARCHAR(63) CHARACTER SET UTF8)
    RETURNS VARCHAR(130) CHARACTER SET UTF8 AS
  BEGIN
    name = TRIM(name);
    IF ((SELECT mon$sql_dialect FROM mon$database) = 1) THEN
      RETURN name;
    RETURN '"' || REPLACE(name, '"', '""') || '"';
  END
