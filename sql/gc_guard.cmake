# The engine's garbage collector and the UDR edition. A SuperServer whose
# garbage collector runs in its own attachment (GCPolicy combined, the
# default, or background) crashes when that attachment computes an old index
# key through a UDR (Firebird issue 6843): an expression index that needs one
# of the functions, or any expression index of a table with a computed column
# or a domain CHECK that does. Under GCPolicy = cooperative there is no such
# attachment and nothing crashes; SuperClassic and Classic have none either
# (the guard lets them be, but proposes only the cooperative policy: under
# churn 5.0.4's SuperClassic hit lock bugchecks of its own).
#
# Here the SQL files that find the indexes which would bring a UDR to the
# garbage collector, and tell whether the policy in force crashes, are put
# together for the scripts.

# The advice every refusal ends with.
set(PTBR_GC_ADVICE "set GCPolicy = cooperative for this database in databases.conf (or for the server in firebird.conf), restart the server and run it again")

# The SQL of the guard and of the checks lives in SQL files beside this one:
#   gc_policy.sql  PSQL: is the garbage collector policy in force safe?
#   gc_risks.sql   the query: which indexes would have it compute a UDR?
#   gc_guard.sql.in the guard trigger, written into the UDR edition's scripts
#   gc_names_of_blr.sql PSQL of the guard: what an expression made or changed
#                  in the transaction uses
# Here they are only put together (the query goes into the PSQL as a string).
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_risks.sql risks)
string(FIND "${risks}" "WITH RECURSIVE" start)
string(SUBSTRING "${risks}" ${start} -1 risks)
string(REPLACE "'" "''" risks "${risks}")
# PSQL that sets `query` (VARCHAR(30000) CHARACTER SET NONE) to the query, as
# this engine takes it: partial indexes exist from Firebird 5 on.
set(PTBR_GC_RISKS_QUERY_PSQL "query = '${risks}';
    IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT SIMILAR TO '[34].%') THEN
      query = REPLACE(query, 'CAST(NULL AS BLOB) /* i.rdb$condition_blr */', 'i.rdb$condition_blr');")
# Who sees every attachment in MON$ATTACHMENTS.
set(PTBR_SEES_EVERY_ATTACHMENT "CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN'
           OR CURRENT_USER = (SELECT TRIM(mon$owner) FROM mon$database)")
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_policy.sql PTBR_GC_POLICY_PSQL)
string(CONFIGURE "${PTBR_GC_POLICY_PSQL}" PTBR_GC_POLICY_PSQL @ONLY)

# The guard the UDR edition's scripts add (gc_names_of_blr.sql is a piece of
# it that it runs in three places).
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_names_of_blr.sql PTBR_GC_NAMES_OF_BLR)
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_guard.sql.in guard)
string(CONFIGURE "${guard}" PTBR_GC_GUARD @ONLY)

# What the migration and the rollback run in their EXECUTE BLOCK to remove it.
set(PTBR_GC_GUARD_DROP "  IF (EXISTS(SELECT 1 FROM rdb$triggers WHERE rdb$trigger_name = 'PTBR_UDR_GC_GUARD')) THEN
    EXECUTE STATEMENT 'DROP TRIGGER ptbr_udr_gc_guard';
  IF (EXISTS(SELECT 1 FROM rdb$exceptions WHERE rdb$exception_name = 'PTBR_UDR_GC_UNSAFE')) THEN
    EXECUTE STATEMENT 'DROP EXCEPTION ptbr_udr_gc_unsafe';
")

# For the migration: every index at risk once the functions are UDRs, in
# `found` (it needs query, risky, risky_table and found declared).
set(PTBR_GC_RISKS_PSQL "${PTBR_GC_RISKS_QUERY_PSQL}
    found = '';
    FOR EXECUTE STATEMENT (query)
        (FRESH_ONLY := 0, AS_UDR := 1, ONLY_TABLE := NULL, ONLY_INDEX := NULL, UNSEEN := 0, USES := '|')
        INTO risky, risky_table DO
    BEGIN
      IF (found <> '') THEN found = found || ', ';
      found = found || 'index ' || risky || ' on ' || risky_table;
    END
    IF (found = '') THEN found = NULL;")
