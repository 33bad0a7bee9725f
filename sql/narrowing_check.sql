  /* The UTF8 declarations hold @LENGTH@ characters, fewer than the single-byte
     ones before them: a longer text that an object calling a function reads
     from a column, a domain or a PSQL parameter would then fail with "string
     right truncation". Each such one is named, with the script that keeps
     the longer declaration. */
  SELECT LIST(what || ' (' || max_length || ' characters, read by what calls ' || callers || ')', ', '),
         LIST(DISTINCT 'migrate_to_udr_' || LOWER(charset_name) || '.sql', ' or ')
    FROM (SELECT t.what, t.max_length, TRIM(c.rdb$character_set_name) AS charset_name,
                 LIST(DISTINCT TRIM(t.function_name), ', ') AS callers
            FROM (SELECT 'column ' || TRIM(rf.rdb$relation_name) || '.' || TRIM(rf.rdb$field_name) AS what,
                         fd.rdb$character_length AS max_length, u.rdb$depended_on_name AS function_name
                    FROM rdb$dependencies u
                    JOIN rdb$dependencies r ON r.rdb$dependent_name = u.rdb$dependent_name
                                           AND r.rdb$dependent_type = u.rdb$dependent_type
                                           AND r.rdb$depended_on_type IN (0, 1)
                    JOIN rdb$relation_fields rf ON rf.rdb$relation_name = r.rdb$depended_on_name
                                               AND rf.rdb$field_name = r.rdb$field_name
                    JOIN rdb$fields fd ON fd.rdb$field_name = rf.rdb$field_source
                   WHERE u.rdb$depended_on_type = 15 AND fd.rdb$character_length > @LENGTH@
                  UNION ALL
                  SELECT 'domain ' || TRIM(fd.rdb$field_name), fd.rdb$character_length,
                         u.rdb$depended_on_name
                    FROM rdb$dependencies u
                    JOIN rdb$fields fd ON fd.rdb$field_name = u.rdb$dependent_name
                   WHERE u.rdb$depended_on_type = 15 AND u.rdb$dependent_type = 4
                     AND fd.rdb$character_length > @LENGTH@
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
                     AND fd.rdb$character_length > @LENGTH@) t
            JOIN rdb$functions f ON f.rdb$function_name = t.function_name
                                AND f.rdb$package_name IS NULL
            JOIN rdb$function_arguments a ON a.rdb$function_name = f.rdb$function_name
                                         AND a.rdb$package_name IS NULL
                                         AND a.rdb$argument_position = 1
            LEFT JOIN rdb$fields d ON d.rdb$field_name = a.rdb$field_source
            JOIN rdb$character_sets c
              ON c.rdb$character_set_id = COALESCE(a.rdb$character_set_id, d.rdb$character_set_id)
           WHERE f.rdb$function_name IN (@PTBR_SQL_NAMES@)
             AND c.rdb$character_set_name <> 'UTF8'
             AND COALESCE(a.rdb$character_length, d.rdb$character_length) > @LENGTH@
           GROUP BY t.what, t.max_length, c.rdb$character_set_name)
    INTO found, script;
  IF (found IS NOT NULL) THEN
    reasons = reasons || '; ' || found || ': ' || script ||
      ' keeps their length (texts of up to 32765 characters in a single-byte charset)';
