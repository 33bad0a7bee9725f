/* The texts that reach the functions, as the system tables declare them:
   each column (of the database's own tables), domain and PSQL parameter
   longer than @ABOVE@ characters that an object calling a function reads
   (what, max_length, and the function, function_name). */
                  SELECT 'column ' || TRIM(rf.rdb$relation_name) || '.' || TRIM(rf.rdb$field_name) AS what,
                         fd.rdb$character_length AS max_length, u.rdb$depended_on_name AS function_name
                    FROM rdb$dependencies u
                    JOIN rdb$dependencies r ON r.rdb$dependent_name = u.rdb$dependent_name
                                           AND r.rdb$dependent_type = u.rdb$dependent_type
                                           AND r.rdb$depended_on_type IN (0, 1)
                    JOIN rdb$relation_fields rf ON rf.rdb$relation_name = r.rdb$depended_on_name
                                               AND rf.rdb$field_name = r.rdb$field_name
                    JOIN rdb$fields fd ON fd.rdb$field_name = rf.rdb$field_source
                   WHERE u.rdb$depended_on_type = 15 AND fd.rdb$character_length > @ABOVE@
                     AND COALESCE(rf.rdb$system_flag, 0) = 0
                  UNION ALL
                  SELECT 'domain ' || TRIM(fd.rdb$field_name), fd.rdb$character_length,
                         u.rdb$depended_on_name
                    FROM rdb$dependencies u
                    JOIN rdb$fields fd ON fd.rdb$field_name = u.rdb$dependent_name
                   WHERE u.rdb$depended_on_type = 15 AND u.rdb$dependent_type = 4
                     AND fd.rdb$character_length > @ABOVE@
                  UNION ALL
                  SELECT 'parameter ' || TRIM(p.name) || ' of ' || TRIM(p.kind) || ' ' || TRIM(p.routine),
                         fd.rdb$character_length, u.rdb$depended_on_name
                    FROM rdb$dependencies u
                    JOIN (SELECT rdb$procedure_name AS routine, 5 AS routine_type,
                                 'procedure' AS kind, rdb$parameter_name AS name, rdb$field_source
                            FROM rdb$procedure_parameters WHERE rdb$package_name IS NULL
                          UNION ALL
                          SELECT rdb$function_name, 15, 'function', rdb$argument_name, rdb$field_source
                            FROM rdb$function_arguments
                           WHERE rdb$package_name IS NULL AND rdb$argument_name IS NOT NULL) p
                      ON p.routine = u.rdb$dependent_name AND p.routine_type = u.rdb$dependent_type
                    JOIN rdb$fields fd ON fd.rdb$field_name = p.rdb$field_source
                   WHERE u.rdb$depended_on_type = 15
                     AND fd.rdb$character_length > @ABOVE@
