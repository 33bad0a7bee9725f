  BEGIN
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT '@twin@';
    IN AUTONOMOUS TRANSACTION DO
      EXECUTE STATEMENT '@twin_call@' INTO result;
    WHEN ANY DO
    BEGIN
      failed = IIF(failed = '', '@name@', failed || ', @name@');
      first_call = COALESCE(first_call, '@twin_call@');
      /* Firebird's "Replication error": a synchronous replica (report_errors
         = true) refused the twin's declaration; this server did not. */
      IF (GDSCODE = @PTBR_REPLICATION_ERROR@) THEN
        refused_by_replica = 1;
    END
  END
