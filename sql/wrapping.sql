  /* @name@, where something uses it, stays in place: a PSQL function of the
     same name, parameters and result that calls the UDF edition, declared as
     @internal@ (only @name@ may call it), so each view, procedure, trigger,
     computed column, CHECK, domain and index that uses @name@ stays as it
     is, with its grants; its comment says the UDF edition (a DBA's own,
     which ALTER FUNCTION keeps, stays). */
  IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = '@name@'
               AND rdb$package_name IS NULL AND rdb$entrypoint = 'ptbr_udr!@f@')
      AND POSITION('|@name@|' IN :in_use) > 0) THEN
  BEGIN
    text_length = NULL;
    result_length = NULL;
    described = (SELECT rdb$description FROM rdb$functions
                  WHERE rdb$function_name = '@name@' AND rdb$package_name IS NULL);
    SELECT MAX(IIF(a.rdb$argument_position = 1, d.rdb$character_length, NULL)),
           MAX(IIF(a.rdb$argument_position = 0, d.rdb$character_length, NULL))
      FROM rdb$function_arguments a
      JOIN rdb$fields d ON d.rdb$field_name = a.rdb$field_source
     WHERE a.rdb$function_name = '@name@' AND a.rdb$package_name IS NULL
      INTO text_length, result_length;
    IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = '@internal@'
                     AND rdb$package_name IS NULL)) THEN
      EXECUTE STATEMENT '@internal_declaration@';
    EXECUTE STATEMENT '@internal_comment@';
    EXECUTE STATEMENT REPLACE(REPLACE('@wrapper@',
      '<text length>', COALESCE(text_length, 0)), '<result length>', COALESCE(result_length, 0));
    EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION @internal@ TO FUNCTION @f@';
    IF (described IS NULL OR @PTBR_OWN_COMMENT@) THEN
      EXECUTE STATEMENT '@comment@';
    wrapped = wrapped + 1;
  END
