  /* @name@ switched in place where it is the UDF edition's (or the
     rollback's PSQL function over it) or a UDR of another charset or length,
     with its comment (a DBA's own, which ALTER FUNCTION keeps, stays);
     declared as the install does where it is not declared at all. */
  IF (EXISTS(SELECT 1 FROM rdb$functions f
               LEFT JOIN rdb$function_arguments a
                      ON a.rdb$function_name = f.rdb$function_name AND a.rdb$package_name IS NULL
                     AND a.rdb$argument_position = 1
               LEFT JOIN rdb$fields d ON d.rdb$field_name = a.rdb$field_source
              WHERE f.rdb$function_name = '@name@' AND f.rdb$package_name IS NULL
                AND (@PTBR_IS_UDF_EDITION@ OR @PTBR_IS_WRAPPER@
                     /* A UDR of texts in another charset or of another length. */
                     OR ('@result@' = 'text' AND f.rdb$entrypoint = 'ptbr_udr!@f@'
                         AND (d.rdb$character_set_id IS DISTINCT FROM
                                (SELECT rdb$character_set_id FROM rdb$character_sets
                                  WHERE rdb$character_set_name = '@charset@')
                              OR d.rdb$character_length IS DISTINCT FROM @length@))))) THEN
  BEGIN
    described = (SELECT rdb$description FROM rdb$functions
                  WHERE rdb$function_name = '@name@' AND rdb$package_name IS NULL);
    EXECUTE STATEMENT 'ALTER FUNCTION @signature@';
    IF (described IS NULL OR @PTBR_OWN_COMMENT@) THEN
      EXECUTE STATEMENT '@comment@';
    switched = switched + 1;
  END
  ELSE IF (NOT EXISTS(SELECT 1 FROM rdb$functions
                       WHERE rdb$function_name = '@name@' AND rdb$package_name IS NULL)) THEN
  BEGIN
    EXECUTE STATEMENT 'CREATE FUNCTION @signature@';
    EXECUTE STATEMENT '@comment@';
    EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION @f@ TO PUBLIC';
    declared = declared + 1;
  END
