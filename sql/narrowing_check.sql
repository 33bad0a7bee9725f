  /* The UTF8 declarations hold @LENGTH@ characters, fewer than the single-byte
     ones before them: a longer text that an object calling a function reads
     from a column, a domain or a PSQL parameter would then fail with "string
     right truncation". Each such one is named, with the script that keeps
     the longer declaration. */
  SELECT LIST(what || ' (' || max_length || ' characters, read by what calls ' || callers || ')', ', '),
         LIST(DISTINCT 'migrate_to_udr_' || LOWER(charset_name) || '.sql', ' or ')
    FROM (SELECT t.what, t.max_length, TRIM(c.rdb$character_set_name) AS charset_name,
                 LIST(DISTINCT TRIM(t.function_name), ', ') AS callers
            FROM (@PTBR_TEXT_SOURCES@) t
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
