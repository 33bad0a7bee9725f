# What the upgrade needs beyond the other scripts' pieces (the guard it makes
# or keeps as the others do, gc_guard.cmake): each function's comment as this
# release writes it.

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
string(REPLACE "'" "''" PTBR_IS_UDF_EDITION_IN_LITERAL "${PTBR_IS_UDF_EDITION}")
string(REPLACE "'" "''" PTBR_IS_UDR_EDITION_IN_LITERAL "${PTBR_IS_UDR_EDITION}")
string(REPLACE "'" "''" PTBR_IS_OURS_IN_LITERAL "${PTBR_IS_OURS}")
