query = '@PTBR_GC_RISKS_QUERY@';
    /* Partial indexes exist from Firebird 5 on. */
    IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT SIMILAR TO '[34].%') THEN
      query = REPLACE(query, 'CAST(NULL AS BLOB) /* i.rdb$condition_blr */', 'i.rdb$condition_blr');
