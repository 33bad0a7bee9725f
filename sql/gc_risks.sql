/* The expression and partial indexes whose keys would have the garbage
   collector compute a UDR (Firebird issue 6843): one row per index, with its
   table. The guard, the migration and check_gc.sql run it through EXECUTE
   STATEMENT with these parameters:
     :FRESH_ONLY  1: only what this transaction made or changed puts an index
                  at risk (the guard); 0: every index at risk (a check)
     :AS_UDR      1: the UDF edition's functions count as UDRs (the migration,
                  before it switches them)
     :ONLY_TABLE  NULL, or only that table's indexes
     :ONLY_INDEX  NULL, or only that index
     :UNSEEN      1: :ONLY_INDEX is being made and the engine shows no row of
                  it yet (Firebird 6)
     :USES        what the objects made or changed in this transaction use,
                  as |kind:name|, read by the guard in their BLR (or in the
                  words of the statement that makes an unseen index)
   Where the database has RDB$INDICES.RDB$CONDITION_BLR (ODS 13.1: partial
   indexes) the caller writes it for the NULL marked so below.

   An index reaches what the engine recorded that it uses, at any depth:
   functions, procedures, packages, views and tables, the domains of
   parameters and variables; its table's computed columns and its columns'
   domain CHECKs, which the garbage collector computes too. What it reaches
   counts as a UDR when no record can prove it is not one: any external
   routine of any module and engine, a routine made or changed in this
   transaction (the engine records dependencies only at commit), one whose
   source is missing or may run EXECUTE STATEMENT. Legacy UDFs are not UDRs:
   the garbage collector computes them safely. */
WITH RECURSIVE
  uses (user_name, user_type, kind, name) AS (
    SELECT rdb$dependent_name, rdb$dependent_type,
           CAST(IIF(rdb$package_name IS NOT NULL, 'K',
                    DECODE(rdb$depended_on_type, 15, 'F', 5, 'P', 18, 'K', 19, 'K', 0, 'R', 9, 'D')) AS CHAR(1)),
           CAST(TRIM(COALESCE(rdb$package_name, rdb$depended_on_name)) AS VARCHAR(63))
      FROM rdb$dependencies
     WHERE rdb$depended_on_type IN (15, 5, 18, 19, 0, 9)),
  /* :USES as rows. */
  used (kind, name, rest) AS (
    SELECT CAST(NULL AS CHAR(1)), CAST(NULL AS VARCHAR(63)),
           CAST(SUBSTRING(CAST(:USES AS VARCHAR(8191)) FROM 2) AS VARCHAR(8191))
      FROM rdb$database
    UNION ALL
    SELECT CAST(SUBSTRING(rest FROM 1 FOR 1) AS CHAR(1)),
           CAST(SUBSTRING(rest FROM 3 FOR POSITION('|' IN rest) - 3) AS VARCHAR(63)),
           SUBSTRING(rest FROM POSITION('|' IN rest) + 1)
      FROM used WHERE POSITION('|' IN rest) > 2),
  reach (origin, kind, name, fresh, path_fresh, depth, path) AS (
    SELECT CAST(TRIM(i.rdb$index_name) AS VARCHAR(63)), CAST('I' AS CHAR(1)),
           CAST(TRIM(i.rdb$index_name) AS VARCHAR(63)),
           IIF(i.rdb$record_version = CURRENT_TRANSACTION, 1, 0),
           IIF(i.rdb$record_version = CURRENT_TRANSACTION, 1, 0), 0,
           CAST('|I:' || TRIM(i.rdb$index_name) || '|' AS VARCHAR(8191))
      FROM rdb$indices i
     WHERE (i.rdb$expression_blr IS NOT NULL OR CAST(NULL AS BLOB) /* i.rdb$condition_blr */ IS NOT NULL)
       AND COALESCE(i.rdb$index_inactive, 0) = 0
       AND (CAST(:ONLY_TABLE AS VARCHAR(63)) IS NULL OR i.rdb$relation_name = CAST(:ONLY_TABLE AS VARCHAR(63)))
       AND (CAST(:ONLY_INDEX AS VARCHAR(63)) IS NULL OR i.rdb$index_name = CAST(:ONLY_INDEX AS VARCHAR(63)))
    UNION ALL
    SELECT CAST(:ONLY_INDEX AS VARCHAR(63)), 'T', CAST(:ONLY_INDEX AS VARCHAR(63)), 1, 1, 0, '|T:|'
      FROM rdb$database WHERE CAST(:UNSEEN AS SMALLINT) = 1
    UNION ALL
    /* What a committed object uses, as the engine recorded it at its commit
       (a packaged routine under its package). */
    SELECT r.origin, u.kind, u.name, CASE u.kind
             WHEN 'D' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION, 1, 0)
                              FROM rdb$fields WHERE rdb$field_name = u.name)
             WHEN 'R' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION AND rdb$view_blr IS NOT NULL, 1, 0)
                              FROM rdb$relations WHERE rdb$relation_name = u.name)
             ELSE 0 END, IIF(r.path_fresh = 1 OR CASE u.kind
             WHEN 'D' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION, 1, 0)
                              FROM rdb$fields WHERE rdb$field_name = u.name)
             WHEN 'R' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION AND rdb$view_blr IS NOT NULL, 1, 0)
                              FROM rdb$relations WHERE rdb$relation_name = u.name)
             ELSE 0 END = 1, 1, 0),
           r.depth + 1, r.path || u.kind || ':' || u.name || '|'
      FROM reach r
      JOIN uses u ON u.user_name = r.name
                 AND u.user_type IN (DECODE(r.kind, 'I', 6, 'C', 3, 'D', 4, 'R', 1, 'F', 15, 'P', 5, 'K', 18),
                                     DECODE(r.kind, 'I', 37, 'K', 19, -1))
     WHERE r.fresh = 0 AND r.depth < 24 AND POSITION('|' || u.kind || ':' || u.name || '|' IN r.path) = 0
    UNION ALL
    /* What an object made or changed in this transaction uses (its
       dependencies are recorded only at commit): the names its caller read
       in its BLR, or, for an index the engine shows no row of yet, in the
       statement's words; as |kind:name| in :USES. */
    SELECT r.origin, n.kind, n.name, CASE n.kind
             WHEN 'D' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION, 1, 0)
                              FROM rdb$fields WHERE rdb$field_name = n.name)
             WHEN 'R' THEN (SELECT IIF(rdb$record_version = CURRENT_TRANSACTION AND rdb$view_blr IS NOT NULL, 1, 0)
                              FROM rdb$relations WHERE rdb$relation_name = n.name)
             ELSE 0 END, 1, r.depth + 1, r.path || n.kind || ':' || n.name || '|'
      FROM reach r
      JOIN used n ON r.fresh = 1 AND r.kind IN ('I', 'C', 'D', 'R', 'T') AND n.name IS NOT NULL
     WHERE r.depth < 24 AND POSITION('|' || n.kind || ':' || n.name || '|' IN r.path) = 0
    UNION ALL
    /* An index's table, and a table's computed columns and the CHECKs of its
       columns' domains: the garbage collector computes them too. */
    SELECT r.origin, 'R', TRIM(i.rdb$relation_name), 0, r.path_fresh, r.depth + 1,
           r.path || 'R:' || TRIM(i.rdb$relation_name) || '|'
      FROM reach r JOIN rdb$indices i ON r.kind = 'I' AND i.rdb$index_name = r.name
    UNION ALL
    SELECT r.origin, IIF(f.rdb$computed_blr IS NOT NULL, 'C', 'D'), TRIM(f.rdb$field_name),
           IIF(f.rdb$record_version = CURRENT_TRANSACTION, 1, 0),
           IIF(r.path_fresh = 1 OR f.rdb$record_version = CURRENT_TRANSACTION
               OR rf.rdb$record_version = CURRENT_TRANSACTION, 1, 0),
           r.depth + 1, r.path || IIF(f.rdb$computed_blr IS NOT NULL, 'C:', 'D:') || TRIM(f.rdb$field_name) || '|'
      FROM reach r
      JOIN rdb$relation_fields rf ON r.kind = 'R' AND rf.rdb$relation_name = r.name
      JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
                       AND (f.rdb$computed_blr IS NOT NULL OR f.rdb$validation_blr IS NOT NULL)
     WHERE r.depth < 24 AND POSITION(':' || TRIM(f.rdb$field_name) || '|' IN r.path) = 0
)
SELECT DISTINCT r.origin,
       (SELECT TRIM(rdb$relation_name) FROM rdb$indices WHERE rdb$index_name = r.origin)
  FROM reach r
 WHERE (r.kind = 'F' AND EXISTS(
         SELECT 1 FROM rdb$functions f
          WHERE f.rdb$function_name = r.name AND f.rdb$package_name IS NULL
            AND (CAST(:FRESH_ONLY AS SMALLINT) = 0 OR r.path_fresh = 1 OR f.rdb$record_version = CURRENT_TRANSACTION)
            AND (f.rdb$engine_name IS NOT NULL OR f.rdb$record_version = CURRENT_TRANSACTION
                 OR (CAST(:AS_UDR AS SMALLINT) = 1 AND @PTBR_IS_UDF_EDITION@)
                 OR (f.rdb$module_name IS NULL AND (f.rdb$function_source IS NULL
                                                    OR f.rdb$function_source CONTAINING 'STATEMENT')))))
    OR (r.kind = 'P' AND EXISTS(
         SELECT 1 FROM rdb$procedures p
          WHERE p.rdb$procedure_name = r.name AND p.rdb$package_name IS NULL
            AND (CAST(:FRESH_ONLY AS SMALLINT) = 0 OR r.path_fresh = 1 OR p.rdb$record_version = CURRENT_TRANSACTION)
            AND (p.rdb$engine_name IS NOT NULL OR p.rdb$record_version = CURRENT_TRANSACTION
                 OR p.rdb$procedure_source IS NULL OR p.rdb$procedure_source CONTAINING 'STATEMENT')))
    OR (r.kind = 'K' AND EXISTS(
         SELECT 1 FROM rdb$packages k
          WHERE k.rdb$package_name = r.name
            AND (CAST(:FRESH_ONLY AS SMALLINT) = 0 OR r.path_fresh = 1 OR k.rdb$record_version = CURRENT_TRANSACTION)
            AND (k.rdb$record_version = CURRENT_TRANSACTION
                 OR k.rdb$package_body_source IS NULL OR k.rdb$package_body_source CONTAINING 'STATEMENT'
                 OR EXISTS(SELECT 1 FROM rdb$functions f
                            WHERE f.rdb$package_name = k.rdb$package_name
                              AND (f.rdb$engine_name IS NOT NULL OR f.rdb$record_version = CURRENT_TRANSACTION))
                 OR EXISTS(SELECT 1 FROM rdb$procedures p
                            WHERE p.rdb$package_name = k.rdb$package_name
                              AND (p.rdb$engine_name IS NOT NULL OR p.rdb$record_version = CURRENT_TRANSACTION)))))
