# The rollback's way for a function that something uses: it stays in place,
# as a PSQL function of the same name, parameters and result that calls the
# UDF edition, declared under an internal name. Here the names, how the
# scripts know such a function, and the rollback's PSQL that makes them
# (wrapping.sql for each function).

# The rollback's PSQL functions call the UDF edition declared under these
# names: the prefix, then the function's own.
set(PTBR_UDF_INTERNAL_PREFIX PTBR_UDF_)
# Whether the function of row f of rdb$functions is such a PSQL function.
set(PTBR_IS_WRAPPER "EXISTS(SELECT 1 FROM rdb$dependencies w
                   WHERE w.rdb$dependent_name = f.rdb$function_name AND w.rdb$dependent_type = 15
                     AND w.rdb$depended_on_type = 15
                     AND w.rdb$depended_on_name = '${PTBR_UDF_INTERNAL_PREFIX}' || TRIM(f.rdb$function_name))")
# Whether it is ptbr_udf's: the UDF edition's, the UDR edition's
# (owned_udf.sql, owned_udr.sql: the one rule every script decides by), or
# such a PSQL function.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS owned_udf.sql owned_udr.sql)
foreach(edition udf udr)
  file(READ ${CMAKE_CURRENT_LIST_DIR}/owned_${edition}.sql text)
  string(REGEX REPLACE "^/\\*.*\\*/\n" "" text "${text}")
  string(STRIP "${text}" text)
  string(CONFIGURE "${text}" text @ONLY)
  string(TOUPPER ${edition} EDITION)
  set(PTBR_IS_${EDITION}_EDITION "${text}")
endforeach()
set(PTBR_IS_OURS "(${PTBR_IS_UDF_EDITION}\n      OR ${PTBR_IS_UDR_EDITION}\n      OR ${PTBR_IS_WRAPPER})")
# The same for the function named `name` (rdb$dependencies w ...), where
# rdb$functions is not at hand.
set(PTBR_WRAPPER_OF_NAME "WHERE w.rdb$dependent_name = :name AND w.rdb$dependent_type = 15
                     AND w.rdb$depended_on_type = 15
                     AND w.rdb$depended_on_name = '${PTBR_UDF_INTERNAL_PREFIX}' || TRIM(:name)")
# Their internal names, for the scripts that drop them.
set(internal_names "")
foreach(f IN LISTS PTBR_FUNCTIONS)
  string(TOUPPER ${f} name)
  list(APPEND internal_names "'${PTBR_UDF_INTERNAL_PREFIX}${name}'")
endforeach()
list(JOIN internal_names ", " PTBR_SQL_INTERNAL_NAMES)

# The way back for a function something uses: wrapping.sql for each (kept
# in place as a PSQL function over the UDF edition, declared under its
# internal name), its names, declarations and comments substituted. The texts
# keep the length the UDR edition declared them with (read where the script
# runs, into `text_length` and `result_length`).
function(ptbr_wrappings charset out)
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/wrapping.sql wrapping)
  set(text "")
  foreach(f IN LISTS PTBR_FUNCTIONS)
    string(TOUPPER ${f} name)
    set(internal ${PTBR_UDF_INTERNAL_PREFIX}${name})
    ptbr_signature(udf ${f} ${charset} "" internal_declaration)
    string(REPLACE "DECLARE EXTERNAL FUNCTION ${f}\n" "DECLARE EXTERNAL FUNCTION ${internal}\n"
           internal_declaration "${internal_declaration}")
    set(params "")
    set(arguments "")
    foreach(param IN LISTS PTBR_PARAMS_${f})
      string(REPLACE ":" ";" parts ${param})
      list(GET parts 0 pname)
      list(GET parts 1 kind)
      ptbr_sql_type(udr ${kind} ${charset} "<text length>" type)
      list(APPEND params "${pname} ${type}")
      list(APPEND arguments "${pname}")
    endforeach()
    list(JOIN params ", " params)
    list(JOIN arguments ", " arguments)
    if(DEFINED PTBR_UDF_CALL_${f})
      set(arguments "${PTBR_UDF_CALL_${f}}")
    endif()
    ptbr_sql_type(udr ${PTBR_RESULT_${f}} ${charset} "<result length>" result)
    set(wrapper "ALTER FUNCTION ${f} (${params})\n  RETURNS ${result}\nAS\nBEGIN\n  RETURN ${internal}(${arguments});\nEND")
    set(internal_comment "COMMENT ON FUNCTION ${internal} IS 'ptbr_udf ${PTBR_VERSION}: ${f} da edição UDF, chamada só por ${name} (posta pelo rollback_to_udf; migrate_to_udr e uninstall.sql a tiram)'")
    set(comment "COMMENT ON FUNCTION ${f} IS 'ptbr_udf ${PTBR_VERSION}: ${PTBR_COMMENT_${f}}'")
    foreach(v internal_declaration wrapper internal_comment comment)
      string(REPLACE "'" "''" ${v} "${${v}}")
      string(REPLACE "\n" "\n        " ${v} "${${v}}")
    endforeach()
    string(CONFIGURE "${wrapping}" one @ONLY)
    string(APPEND text "${one}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
