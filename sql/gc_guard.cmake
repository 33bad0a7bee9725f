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
#                  by gc_guard_ensure.sql.in, with its exception and comment
#   gc_names_of_blr.sql PSQL of the guard: what an expression made or changed
#                  in the transaction uses
#   gc_guard_drop.sql   PSQL: the guard removed
#   gc_risks_query.sql  PSQL: the query into `query`, as this engine takes it
#   gc_risks_found.sql  PSQL: the indexes the query finds, into `found`
# Here they are only put together (the query goes into the PSQL as a string).
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  gc_risks.sql gc_risks_query.sql gc_risks_found.sql gc_policy.sql gc_names_of_blr.sql
  gc_guard.sql.in gc_guard_ensure.sql.in gc_guard_drop.sql)
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_risks.sql risks)
string(FIND "${risks}" "WITH RECURSIVE" start)
string(SUBSTRING "${risks}" ${start} -1 risks)
string(REPLACE "'" "''" risks "${risks}")
# PSQL that sets `query` (VARCHAR(30000) CHARACTER SET NONE) to the query
# (gc_risks_query.sql).
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_risks_query.sql PTBR_GC_RISKS_QUERY_PSQL)
string(STRIP "${PTBR_GC_RISKS_QUERY_PSQL}" PTBR_GC_RISKS_QUERY_PSQL)
string(REPLACE "@PTBR_GC_RISKS_QUERY@" "${risks}" PTBR_GC_RISKS_QUERY_PSQL "${PTBR_GC_RISKS_QUERY_PSQL}")
# Who sees every attachment in MON$ATTACHMENTS.
set(PTBR_SEES_EVERY_ATTACHMENT "CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN'
           OR CURRENT_USER = (SELECT TRIM(mon$owner) FROM mon$database)")
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_policy.sql PTBR_GC_POLICY_PSQL)
string(CONFIGURE "${PTBR_GC_POLICY_PSQL}" PTBR_GC_POLICY_PSQL @ONLY)

# The guard the UDR edition's scripts add (gc_names_of_blr.sql is a piece of
# it that it runs in three places): its trigger, marked with the digest of
# its text, goes into gc_guard_ensure.sql.in as a string made of pieces (a
# literal holds 32 765 bytes at most), which that block runs only where the
# database's guard is not this one.
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_names_of_blr.sql PTBR_GC_NAMES_OF_BLR)
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_guard.sql.in guard)
set(PTBR_GC_GUARD_DIGEST "@PTBR_GC_GUARD_DIGEST@")
string(CONFIGURE "${guard}" guard @ONLY)
string(FIND "${guard}" "CREATE OR ALTER TRIGGER" start)
# Its opening comment stays in the scripts, before the block.
string(SUBSTRING "${guard}" 0 ${start} PTBR_GC_GUARD_ABOUT)
string(STRIP "${PTBR_GC_GUARD_ABOUT}" PTBR_GC_GUARD_ABOUT)
string(SUBSTRING "${guard}" ${start} -1 guard)
string(STRIP "${guard}" guard)
# The pieces are cut at any byte: the text must be ASCII for no character to
# be cut in two.
string(REGEX MATCH "[^ -~\t\n]" other "${guard}")
if(other)
  message(FATAL_ERROR "gc_guard.sql.in: the trigger's text must be ASCII")
endif()
string(SHA1 PTBR_GC_GUARD_DIGEST "${guard}")
string(REPLACE "@PTBR_GC_GUARD_DIGEST@" "${PTBR_GC_GUARD_DIGEST}" guard "${guard}")
set(PTBR_GC_GUARD_PIECES "")
string(LENGTH "${guard}" length)
foreach(at RANGE 0 ${length} 4000)
  string(SUBSTRING "${guard}" ${at} 4000 piece)
  string(REPLACE "'" "''" piece "${piece}")
  string(APPEND PTBR_GC_GUARD_PIECES "    guard = guard || '${piece}';\n")
endforeach()
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_guard_ensure.sql.in ensure)
string(CONFIGURE "${ensure}" PTBR_GC_GUARD @ONLY)

# What the migration and the rollback run in their EXECUTE BLOCK to remove it.
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_guard_drop.sql PTBR_GC_GUARD_DROP)

# For the migration: every index at risk once the functions are UDRs, in
# `found` (it needs query, risky, risky_table and found declared).
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_risks_found.sql found)
string(STRIP "${found}" found)
string(REPLACE "@PTBR_GC_RISKS_QUERY_PSQL@" "${PTBR_GC_RISKS_QUERY_PSQL}" PTBR_GC_RISKS_PSQL "${found}")
