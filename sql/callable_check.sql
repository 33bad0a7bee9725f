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
  DECLARE twins VARCHAR(1000);
  /* 1 when a synchronous replica refused a twin's declaration. */
  DECLARE refused_by_replica SMALLINT = 0;
BEGIN
  /* A twin that an interrupted run left (the engine killed between the
     twin's making and its drop) is dropped first, whatever this run
     changes. A read-only database keeps it: a run that has nothing to change
     writes nothing there, and says so. */
  SELECT LIST(TRIM(rdb$function_name), ', ')
    FROM (SELECT rdb$function_name FROM rdb$functions
           WHERE rdb$function_name IN (@PTBR_SQL_TWIN_NAMES@) ORDER BY rdb$function_name)
    INTO twins;
  IF (twins IS NOT NULL AND (SELECT mon$read_only FROM mon$database) = 1) THEN
  BEGIN
    ptbr_udf = 'ptbr_udf: the database is read-only, so it keeps what an interrupted run of a ptbr_udf' ||
               ' script left: ' || twins || ' (twins of the functions, each made to call one once;' ||
               ' nothing uses them); on a writable copy, @SCRIPT@ or uninstall.sql drops them';
    SUSPEND;
  END
  ELSE IF (twins IS NOT NULL) THEN
  BEGIN
@PTBR_LEFTOVER_TWIN_DROPS@  END
  /* A run that found the database as it leaves it has changed nothing to
     try, and makes no twin either: it writes nothing (on a read-only
     database too). */
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'PTBR_UDF_UNCHANGED') = '1') THEN
    EXIT;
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
    IF (refused_by_replica = 0) THEN
      ptbr_udf = 'ptbr_udf: undone, nothing was changed; the engine cannot call ' || failed ||
                 '; ' || @PTBR_CALLABLE_ADVICE@;
    ELSE
      ptbr_udf = 'ptbr_udf: undone, nothing was changed; this server can call ' || failed || ', but a' ||
        ' synchronous replica of this database (a sync_replica line of this server''s replication.conf)' ||
        ' refused the declaration (Replication error): that replica''s server needs @PTBR_REPLICA_MODULE_NEEDS@,' ||
        ' then a restart; then run this again here. This server''s replication.log names the replica''s' ||
        ' file that is missing';
    SUSPEND;
    /* The engine's own error, the twins dropped before it is raised. A
       replica's error is not raised again (replication stays stopped in
       this attachment once it failed): the twins are dropped, and it stops. */
    BEGIN
      IF (refused_by_replica = 0) THEN
        IN AUTONOMOUS TRANSACTION DO
          EXECUTE STATEMENT first_call INTO result;
      ELSE
      BEGIN
@PTBR_TWIN_DROPS@      END
      WHEN ANY DO
      BEGIN
@PTBR_TWIN_DROPS@
        EXCEPTION;
      END
    END
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
@PTBR_TWIN_DROPS@
END^
SET TERM ;^
