  step = 1;
  BEGIN
    EXECUTE STATEMENT '@call@' INTO result;
    step = 2;
    EXECUTE STATEMENT '@twin@';
    EXECUTE STATEMENT '@twin_call@' INTO result;
    EXECUTE STATEMENT 'DROP @twin_kind@ @twin_name@';
    WHEN ANY DO
    BEGIN
      failed = IIF(failed = '', '@name@', failed || ', @name@');
      IF (first_call IS NULL AND step = 1) THEN
        first_call = '@call@';
      ELSE IF (first_call IS NULL) THEN
      BEGIN
        first_twin = '@fail_twin@';
        first_call = '@fail_call@';
      END
    END
  END
