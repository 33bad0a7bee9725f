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
               ' ordinary expressions (Firebird issue 9086); @PTBR_UDF_EDITION_INSTEAD@';
    SUSPEND;
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
END^
SET TERM ;^
