/* Each function called once, before anything is committed: a declaration
   the engine cannot run (a module it may not load or does not find) is
   undone with everything else this script did, and said why, the engine's
   own error after it. An attachment keeps each function it has called in
   its cache, and until this transaction commits a call by that name gets
   what the cache holds (the edition this script replaces): a twin of each
   declaration, under a name that nothing has called, is called too and
   dropped again, which proves that the module loads. */
SET TERM ^;
EXECUTE BLOCK RETURNS (ptbr_udf BLOB SUB_TYPE TEXT) AS
  DECLARE failed VARCHAR(300) = '';
  DECLARE step SMALLINT;
  DECLARE first_twin VARCHAR(1000);
  DECLARE first_call VARCHAR(300);
  DECLARE result VARCHAR(100);
  DECLARE stop INTEGER;
  DECLARE udf_access VARCHAR(300) = '';
BEGIN
@PTBR_CALLS@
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
               '; ' || @PTBR_CALLABLE_ADVICE@;
    SUSPEND;
    IF (first_twin IS NOT NULL) THEN
      EXECUTE STATEMENT first_twin;
    EXECUTE STATEMENT first_call INTO result;
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
END^
SET TERM ;^
