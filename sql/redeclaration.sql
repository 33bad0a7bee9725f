  /* @name@ back to the UDF edition, if it is still the UDR: dropped and
     declared again, with its comment (a DBA's own put back as it was) and
     every grant it had (the owner's own comes with the function). */
  IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = '@name@'
               AND rdb$package_name IS NULL AND rdb$entrypoint = 'ptbr_udr!@f@')) THEN
  BEGIN
    described = (SELECT rdb$description FROM rdb$functions
                  WHERE rdb$function_name = '@name@' AND rdb$package_name IS NULL);
    grants = '';
    FOR SELECT TRIM(p.rdb$user), p.rdb$user_type, TRIM(p.rdb$grantor), p.rdb$grant_option
          FROM rdb$user_privileges p
          JOIN rdb$functions f ON f.rdb$function_name = p.rdb$relation_name
                              AND f.rdb$package_name IS NULL
         WHERE p.rdb$relation_name = '@name@' AND p.rdb$object_type = 15
           AND p.rdb$privilege = 'X' AND p.rdb$user IS DISTINCT FROM f.rdb$owner_name
          INTO grantee, grantee_type, grantor, grant_option DO
    BEGIN
      grantee_sql = sql_name(grantee);
      grantor_sql = sql_name(grantor);
      grants = grants || 'GRANT EXECUTE ON FUNCTION @f@ TO ' ||
        IIF(grantee = 'PUBLIC' AND grantee_type = 8, 'PUBLIC',
            DECODE(grantee_type, 13, 'ROLE ', 5, 'PROCEDURE ', 15, 'FUNCTION ', 2, 'TRIGGER ',
                   18, 'PACKAGE ', 1, 'VIEW ', 'USER ') || grantee_sql) ||
        IIF(grant_option = 1, ' WITH GRANT OPTION', '') ||
        IIF(grantor IS DISTINCT FROM CURRENT_USER, ' GRANTED BY ' || grantor_sql, '') ||
        ASCII_CHAR(10);
    END
    EXECUTE STATEMENT 'DROP FUNCTION @f@';
    EXECUTE STATEMENT '@signature@';
    IF (described IS NULL OR @PTBR_OWN_COMMENT@) THEN
      EXECUTE STATEMENT '@comment@';
    ELSE
      EXECUTE STATEMENT 'COMMENT ON FUNCTION @f@ IS ''' || REPLACE(described, '''', '''''') || '''';
    redeclared = redeclared + 1;
    WHILE (grants <> '') DO
    BEGIN
      EXECUTE STATEMENT SUBSTRING(grants FROM 1 FOR POSITION(ASCII_CHAR(10) IN grants) - 1);
      grants = SUBSTRING(grants FROM POSITION(ASCII_CHAR(10) IN grants) + 1);
      granted = granted + 1;
    END
  END
