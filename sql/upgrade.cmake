# What the upgrade needs beyond the other scripts' pieces: the guard as PSQL
# that installs it (the upgrade runs it only where the guard is not yet this
# release's, so that a second run makes no DDL at all), and each function's
# comment as this release writes it.

# PSQL that runs, one EXECUTE STATEMENT each, the statements of an isql
# script `text` (statements ended by ';', or by '^' between SET TERM ^; and
# SET TERM ;^). A statement is put together in the BLOB `statement`, from
# pieces each shorter than the longest literal the engine takes.
function(ptbr_statements_as_psql text out)
  set(psql "")
  set(terminator ";\n")
  while(NOT text STREQUAL "")
    string(REGEX REPLACE "^[ \n]+" "" text "${text}")
    if(text MATCHES "^SET TERM \\^;\n")
      string(SUBSTRING "${text}" 12 -1 text)
      set(terminator "^\n")
      continue()
    elseif(text MATCHES "^SET TERM ;\\^\n")
      string(SUBSTRING "${text}" 12 -1 text)
      set(terminator ";\n")
      continue()
    elseif(text STREQUAL "")
      break()
    endif()
    string(FIND "${text}" "${terminator}" end)
    if(end LESS 0)
      message(FATAL_ERROR "a statement without its terminator: ${text}")
    endif()
    string(SUBSTRING "${text}" 0 ${end} statement)
    string(LENGTH "${terminator}" skip)
    math(EXPR end "${end} + ${skip}")
    string(SUBSTRING "${text}" ${end} -1 text)
    string(REPLACE "'" "''" statement "${statement}")
    string(APPEND psql "    statement = '';\n")
    # Cut at line ends only: a doubled quote is never split.
    while(NOT statement STREQUAL "")
      string(LENGTH "${statement}" length)
      if(length GREATER 8000)
        string(SUBSTRING "${statement}" 0 8000 piece)
        string(FIND "${piece}" "\n" cut REVERSE)
        math(EXPR cut "${cut} + 1")
      else()
        set(cut ${length})
      endif()
      string(SUBSTRING "${statement}" 0 ${cut} piece)
      string(SUBSTRING "${statement}" ${cut} -1 statement)
      string(APPEND psql "    statement = statement || '${piece}';\n")
    endwhile()
    string(APPEND psql "    EXECUTE STATEMENT statement;\n")
  endwhile()
  set(${out} "${psql}" PARENT_SCOPE)
endfunction()
ptbr_statements_as_psql("${PTBR_GC_GUARD}" PTBR_GC_GUARD_PSQL)
# The guard's comment (an SQL literal's contents), by which the upgrade
# knows a guard of this release.
string(REGEX MATCH "COMMENT ON TRIGGER ptbr_udr_gc_guard IS\n  '([^\n]*)';" found "${PTBR_GC_GUARD}")
if(NOT found)
  message(FATAL_ERROR "gc_guard.sql.in: no COMMENT ON TRIGGER ptbr_udr_gc_guard")
endif()
set(PTBR_GC_GUARD_COMMENT "${CMAKE_MATCH_1}")

# Each function's comment without its edition's label, as a DECODE over the
# function's name `name`.
set(PTBR_COMMENT_BY_NAME "DECODE(TRIM(name)")
foreach(f IN LISTS PTBR_FUNCTIONS)
  string(TOUPPER ${f} name)
  string(APPEND PTBR_COMMENT_BY_NAME ",\n      '${name}', '${PTBR_COMMENT_${f}}'")
endforeach()
string(APPEND PTBR_COMMENT_BY_NAME ")")

# The names, and how to know the rollback's PSQL functions, in a query
# written as an SQL literal.
string(REPLACE "'" "''" PTBR_SQL_NAMES_IN_LITERAL "${PTBR_SQL_NAMES}")
string(REPLACE "'" "''" PTBR_IS_WRAPPER_IN_LITERAL "${PTBR_IS_WRAPPER}")
