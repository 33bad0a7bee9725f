  BEGIN
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT '@twin@';
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT '@twin_call@' INTO result;
    WHEN ANY DO
    BEGIN
      failed = IIF(failed = '', '@name@', failed || ', @name@');
      first_call = COALESCE(first_call, '@twin_call@');
    END
  END
