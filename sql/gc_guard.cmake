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
# Here the SQL files of the rule that tells what would bring a UDR to the
# garbage collector, and tell whether the policy in force crashes, are put
# together for the scripts.

# The advice every refusal ends with.
set(PTBR_GC_ADVICE "set GCPolicy = cooperative for this database in databases.conf (or for the server in firebird.conf), restart the server and run it again")

# The SQL of the guard and of the checks lives in SQL files beside this one:
#   gc_policy.sql  PSQL: is the garbage collector policy in force safe?
#   gc_rule.sql    the package PTBR_UDF: the rule the guard, the migration
#                  and the checks decide by
#   gc_guard.sql.in the guard trigger, which calls it; both written into the
#                  UDR edition's scripts by gc_guard_ensure.sql.in, with its
#                  exception, its table of turns and its comment
#   gc_guard_ddl.sql.in the same as plain DDL, for the install
#   gc_guard_drop.sql   PSQL: the guard removed
# Here they are only put together.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  gc_policy.sql gc_guard.sql.in gc_guard_ensure.sql.in gc_guard_ddl.sql.in gc_guard_drop.sql)
# Who sees every attachment in MON$ATTACHMENTS.
set(PTBR_SEES_EVERY_ATTACHMENT "CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN'
           OR CURRENT_USER = (SELECT TRIM(mon$owner) FROM mon$database)")
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_policy.sql PTBR_GC_POLICY_PSQL)
string(CONFIGURE "${PTBR_GC_POLICY_PSQL}" PTBR_GC_POLICY_PSQL @ONLY)

# The guard the UDR edition's scripts add: the package of its rule
# (gc_rule.sql: its header and its body) and its trigger (gc_guard.sql.in),
# marked with the digest of the three texts, go into gc_guard_ensure.sql.in
# as strings made of pieces (a literal holds 32 765 bytes at most), which
# that block runs only where the database's guard is not this one.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS gc_rule.sql)
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_rule.sql rule)
string(CONFIGURE "${rule}" rule @ONLY)
string(FIND "${rule}" "SET TERM ^;\n" start)
string(SUBSTRING "${rule}" 0 ${start} PTBR_GC_RULE_ABOUT)
string(STRIP "${PTBR_GC_RULE_ABOUT}" PTBR_GC_RULE_ABOUT)
math(EXPR start "${start} + 12")
string(SUBSTRING "${rule}" ${start} -1 rule)
string(FIND "${rule}" "^\n\nRECREATE PACKAGE BODY" split)
string(SUBSTRING "${rule}" 0 ${split} PTBR_GC_RULE_HEADER)
math(EXPR split "${split} + 3")
string(SUBSTRING "${rule}" ${split} -1 rule)
string(FIND "${rule}" "^\nSET TERM ;^" stop)
string(SUBSTRING "${rule}" 0 ${stop} PTBR_GC_RULE_BODY)
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_guard.sql.in guard)
set(PTBR_GC_GUARD_DIGEST "@PTBR_GC_GUARD_DIGEST@")
string(CONFIGURE "${guard}" guard @ONLY)
string(FIND "${guard}" "CREATE OR ALTER TRIGGER" start)
# Its opening comment stays in the scripts, before the block.
string(SUBSTRING "${guard}" 0 ${start} PTBR_GC_GUARD_ABOUT)
string(STRIP "${PTBR_GC_GUARD_ABOUT}" PTBR_GC_GUARD_ABOUT)
string(SUBSTRING "${guard}" ${start} -1 guard)
string(STRIP "${guard}" guard)
string(SHA1 PTBR_GC_GUARD_DIGEST "${PTBR_GC_RULE_HEADER}${PTBR_GC_RULE_BODY}${guard}")
string(REPLACE "@PTBR_GC_GUARD_DIGEST@" "${PTBR_GC_GUARD_DIGEST}" guard "${guard}")
# Each text as PSQL that builds it in `variable`, from literals of whole
# lines (ASCII, as the engine's own texts are).
function(ptbr_pieces variable text out)
  string(REGEX MATCH "[^ -~\t\n]" other "${text}")
  if(other)
    message(FATAL_ERROR "the text of the guard's ${variable} must be ASCII")
  endif()
  # Whole lines to a literal, up to 4 000 bytes: the scripts show the text
  # as it is here, its quotes doubled.
  set(pieces "")
  set(piece "")
  set(rest "${text}\n")
  while(NOT rest STREQUAL "")
    string(FIND "${rest}" "\n" end)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" 0 ${end} line)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    string(LENGTH "${piece}${line}" length)
    if(length GREATER 4000 AND NOT piece STREQUAL "")
      string(REPLACE "'" "''" piece "${piece}")
      string(APPEND pieces "    ${variable} = ${variable} || '${piece}';\n")
      set(piece "")
    endif()
    string(APPEND piece "${line}")
  endwhile()
  string(REPLACE "'" "''" piece "${piece}")
  string(APPEND pieces "    ${variable} = ${variable} || '${piece}';\n")
  set(${out} "${pieces}" PARENT_SCOPE)
endfunction()
ptbr_pieces(header "${PTBR_GC_RULE_HEADER}" PTBR_GC_RULE_HEADER_PIECES)
ptbr_pieces(body "${PTBR_GC_RULE_BODY}" PTBR_GC_RULE_BODY_PIECES)
ptbr_pieces(guard "${guard}" PTBR_GC_GUARD_PIECES)
set(PTBR_GC_GUARD_TEXT "${guard}")
# What both ways of making the guard write alike: the exception's message,
# the table of turns and the comments.
set(PTBR_GC_UNSAFE_MESSAGE "ptbr_udf: this would have the garbage collector compute a UDR (Firebird issue 6843)")
set(PTBR_GC_TURNS_TABLE "CREATE TABLE ptbr_udf$turns (name VARCHAR(70) CHARACTER SET UTF8 NOT NULL,
      changed_by VARCHAR(20) CHARACTER SET ASCII, indexed_by VARCHAR(20) CHARACTER SET ASCII,
      CONSTRAINT ptbr_udf$turns_key PRIMARY KEY (name))")
set(PTBR_GC_TURNS_COMMENT "ptbr_udf ${PTBR_VERSION} (UDR): a linha de cada tabela e de cada domínio em que a trigger de proteção PTBR_UDR_GC_GUARD mexe, para que duas transações não mudem a mesma tabela ao mesmo tempo; o uninstall.sql a remove")
set(PTBR_GC_PACKAGE_COMMENT "ptbr_udf ${PTBR_VERSION} (UDR): a regra pela qual a trigger de proteção PTBR_UDR_GC_GUARD e o check_gc.sql decidem se o coletor de lixo pode chamar uma UDR; o uninstall.sql o remove")
set(PTBR_GC_TRIGGER_COMMENT "ptbr_udf ${PTBR_VERSION} (UDR): recusa índices que fariam o coletor de lixo (garbage collector) chamar uma UDR com GCPolicy combined ou background (issue 6843 do Firebird); o uninstall.sql a remove")
# Where the database may hold the guard already, of this release or of an
# older one (the migration, the upgrade), it is brought up to this release
# by the block of gc_guard_ensure.sql.in; where the script has just declared
# the functions (the install), it is made by plain DDL (gc_guard_ddl.sql.in).
# The install and the migration turn on a guard trigger that was turned off;
# the upgrade (PTBR_GC_GUARD_KEEPING_OFF) keeps the DBA's choice.
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_guard_ensure.sql.in ensure)
set(PTBR_GC_GUARD_KEEPS_OFF 0)
string(CONFIGURE "${ensure}" PTBR_GC_GUARD @ONLY)
set(PTBR_GC_GUARD_KEEPS_OFF 1)
string(CONFIGURE "${ensure}" PTBR_GC_GUARD_KEEPING_OFF @ONLY)
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_guard_ddl.sql.in ddl)
string(CONFIGURE "${ddl}" PTBR_GC_GUARD_DDL @ONLY)

# What the migration and the rollback run in their EXECUTE BLOCK to remove it.
file(READ ${CMAKE_CURRENT_LIST_DIR}/gc_guard_drop.sql PTBR_GC_GUARD_DROP)
