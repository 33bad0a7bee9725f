/* PSQL of the guard: what `blr` (an expression made or changed in this
   transaction) uses, added to `uses` as |kind:name|, the objects looked up by
   the names of its `source` where there is one to read. */
    words = NULL;
    IF (source IS NOT NULL AND CHAR_LENGTH(source) <= 8000) THEN
    BEGIN
      words = '|';
      FOR SELECT DISTINCT word FROM tokens_of(CAST(:source AS VARCHAR(8001))) INTO word DO
        IF (words IS NOT NULL AND word NOT CONTAINING '|' AND CHAR_LENGTH(words) + CHAR_LENGTH(word) < 8000) THEN
          words = words || word || '|';
        ELSE
          words = NULL;
    END
    FOR SELECT kind, name FROM names_used_by(:blr, :words) INTO kind, name DO
    BEGIN
      uses = uses || kind || ':' || name || '|';
      IF (name CONTAINING '|') THEN unreadable = 1;
    END
