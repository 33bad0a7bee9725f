query = '@PTBR_GC_RISKS_QUERY@';
    /* Partial indexes exist where the database's own tables say so (ODS
       13.1, Firebird 5 and later; a file that Firebird 4 made, opened by
       Firebird 5, has none), whatever the engine's version. */
    IF (EXISTS(SELECT 1 FROM rdb$relation_fields
                WHERE rdb$relation_name = 'RDB$INDICES' AND rdb$field_name = 'RDB$CONDITION_BLR')) THEN
      query = REPLACE(query, 'CAST(NULL AS BLOB) /* i.rdb$condition_blr */', 'i.rdb$condition_blr');
