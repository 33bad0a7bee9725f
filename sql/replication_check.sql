/* Replication (Firebird 4 and later). On a replica nothing is changed: its
   primary's replication brings every change, and a change made here would
   make it differ from its primary (a read-only replica refuses it half-way,
   "attempted update during read-only transaction"). On a published
   database, what each replica needs before this script's change reaches it
   is said before the script commits: a replica applies the change as it
   comes, and one whose server cannot load a module stops there and holds
   back every later change, while this side reports success. Firebird 2.5
   and 3 have no replication: nothing is asked there. */
SET TERM ^;
EXECUTE BLOCK RETURNS (ptbr_udf BLOB SUB_TYPE TEXT) AS
  DECLARE replica_mode INTEGER = 0;
  DECLARE published INTEGER = 0;
  DECLARE needs BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
  DECLARE found BLOB SUB_TYPE TEXT CHARACTER SET UTF8;
  DECLARE risky VARCHAR(700) CHARACTER SET UTF8;
  DECLARE risky_table VARCHAR(63) CHARACTER SET UTF8;
  DECLARE last_table VARCHAR(63) CHARACTER SET UTF8;
  DECLARE stop INTEGER;
  DECLARE gc_policy VARCHAR(200) =
    'GCPolicy = cooperative, for this database in its databases.conf or in its firebird.conf, then a restart';
  /* What @SCRIPT@ brings a replica: the module its server must load (udf,
     udr, or none for the uninstall); whether it switches functions in
     place, under whatever client is attached (1 or 0); whether it names, by
     the guard's rule, what that switch leaves the garbage collector to
     compute (1 or 0); and whether this run says what the replicas need (1),
     or leaves it to the migration's second run of this block, once the
     guard's rule is made (0). */
  DECLARE module VARCHAR(4) = '@REPLICA_MODULE@';
  DECLARE switches_in_place SMALLINT = @REPLICA_CLIENTS@;
  DECLARE names_risks SMALLINT = @REPLICA_INDEXES@;
  DECLARE says_needs SMALLINT = @REPLICA_NOTICE@;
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
  IF (says_needs = 0) THEN
    EXIT;
  /* What each replica's server needs for this script's change: its module,
     the garbage collector policy where the UDR edition comes, and no client
     attached while functions are switched under it. */
  IF (module = 'udf') THEN
    needs = '@PTBR_REPLICA_MODULE_NEEDS_udf@';
  ELSE IF (module = 'udr') THEN
  BEGIN
    needs = '@PTBR_REPLICA_MODULE_NEEDS_udr@';
    IF (names_risks = 0) THEN
      needs = needs || '; and ' || gc_policy || ' before an expression index uses the functions: under' ||
        ' the default policy its server crashes applying an UPDATE of such a table (Firebird issue 6843)';
    ELSE
    BEGIN
      /* (Only the migration, which has made the guard's rule, the package
         PTBR_UDF, by the time it runs this.) */
      FOR EXECUTE STATEMENT 'SELECT table_name, item || '' has '' || reason FROM ptbr_udf.risks'
          INTO risky_table, risky DO
      BEGIN
        found = COALESCE(found || ', ', '') ||
          IIF(risky_table IS DISTINCT FROM last_table, 'on table ' || risky_table || ' ', '') || risky;
        last_table = risky_table;
      END
      needs = needs || '; ' ||
        IIF(found IS NULL, gc_policy || ' before an expression index uses the functions',
            gc_policy || ': its garbage collector computes what the guard cannot prove free of a UDR (' ||
            found || '), and under the default policy its server crashes applying an UPDATE of those' ||
            ' tables (Firebird issue 6843)');
    END
  END
  IF (switches_in_place = 1) THEN
    needs = needs || '; no client attached to it while the change arrives (one attached before it' ||
      ' that then calls a procedure using the functions takes that server down): take them off first' ||
      ' with gfix -shut multi -force 0 on the replica''s database (replication goes on applying there),' ||
      ' and gfix -online once the change is applied';
  /* Firebird 4 keeps its replication attachments open after a replicated UDR
     declaration. */
  IF (names_risks = 1 AND RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') STARTING WITH '4.') THEN
    needs = needs || '; and, once the change is applied there, a restart of that server: Firebird 4' ||
      ' keeps its replication attachments open after a replicated UDR declaration, and a failover' ||
      ' (gfix -replica none) fails (object ... is in use) until then';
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
