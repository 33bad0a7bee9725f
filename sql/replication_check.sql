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
BEGIN
  IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') STARTING WITH '2.'
      OR RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') STARTING WITH '3.') THEN
    EXIT;
  EXECUTE STATEMENT 'SELECT mon$replica_mode FROM mon$database' INTO replica_mode;
  IF (replica_mode > 0) THEN
  BEGIN
    ptbr_udf = 'ptbr_udf: nothing was changed; this database is a ' ||
      TRIM(IIF(replica_mode = 1, 'read-only', 'read-write')) || ' replica: run @SCRIPT@ on its primary' ||
      ' (replication brings the change here), and here check_replica.sql, which changes nothing:' ||
      ' isql -user <user> -password <password> -ch UTF8 -i check_replica.sql <this database>';
    SUSPEND;
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
  EXECUTE STATEMENT 'SELECT COUNT(*) FROM rdb$publications WHERE rdb$active_flag = 1' INTO published;
  IF (published = 0) THEN
    EXIT;
@PTBR_REPLICA_NEEDS_PSQL@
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
