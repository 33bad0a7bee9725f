@PTBR_GC_RISKS_QUERY_PSQL@
    found = '';
    FOR EXECUTE STATEMENT (query)
        (FRESH_ONLY := 0, AS_UDR := 1, ONLY_TABLE := NULL, ONLY_INDEX := NULL, UNSEEN := 0, USES := '|')
        INTO risky, risky_table DO
    BEGIN
      IF (found <> '') THEN found = found || ', ';
      found = found || 'index ' || risky || ' on ' || risky_table;
    END
    IF (found = '') THEN found = NULL;
