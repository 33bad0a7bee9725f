# The engine's garbage collector and the UDR edition. A SuperServer whose
# garbage collector runs in its own attachment (GCPolicy combined, the
# default, or background) crashes when that attachment computes an old index
# key through a UDR (Firebird issue 6843): an expression index that needs one
# of the functions, or any expression index of a table with a computed column
# or a domain CHECK that does. Under GCPolicy = cooperative there is no such
# attachment and nothing crashes; SuperClassic and Classic have none either
# (the guard lets them be, but proposes only the cooperative policy: under
# churn 5.0.4's SuperClassic hit lock bugchecks of its own).
#
# The SQL here, written into the UDR edition's scripts, finds the objects
# that would bring the functions to the garbage collector, and tells whether
# the policy in force is one that crashes. PTBR_SQL_NAMES comes first.

# The advice every refusal ends with.
set(PTBR_GC_ADVICE "set GCPolicy = cooperative for this database in databases.conf (or for the server in firebird.conf), restart the server and run it again")

# PSQL that leaves `problem` NULL when the policy in force is safe, else says
# why not (it needs problem VARCHAR(200), policy and server_mode VARCHAR(50)
# declared). The garbage collector's own attachment shows in MON$ATTACHMENTS
# to a user who sees every attachment (SYSDBA, the owner, RDB$ADMIN; any
# other sees only his own, and the answer is then "cannot tell", which
# refuses too). Firebird 6.0 starts that attachment only later, so where
# RDB$CONFIG exists (Firebird 4 and later) its GCPolicy and ServerMode count
# as well.
set(PTBR_SEES_EVERY_ATTACHMENT "CURRENT_USER = 'SYSDBA' OR CURRENT_ROLE = 'RDB$ADMIN'
           OR CURRENT_USER = (SELECT TRIM(mon$owner) FROM mon$database)")
set(PTBR_GC_POLICY_PSQL "problem = NULL;
  IF (NOT (${PTBR_SEES_EVERY_ATTACHMENT})) THEN
    problem = 'only SYSDBA, the database owner or RDB$ADMIN can see which garbage collector policy the server runs';
  ELSE IF (EXISTS(SELECT 1 FROM mon$attachments
                   WHERE mon$system_flag = 1 AND mon$user = 'Garbage Collector')) THEN
    problem = 'the garbage collector runs in an attachment of its own here (GCPolicy combined or background)';
  ELSE
  BEGIN
    BEGIN
      EXECUTE STATEMENT 'SELECT MAX(IIF(rdb$config_name = ''GCPolicy'', rdb$config_value, NULL)),
                                MAX(IIF(rdb$config_name = ''ServerMode'', rdb$config_value, NULL))
                           FROM rdb$config WHERE rdb$config_name IN (''GCPolicy'', ''ServerMode'')'
        INTO policy, server_mode;
      WHEN ANY DO policy = NULL;
    END
    IF (policy IS NOT NULL AND LOWER(policy) <> 'cooperative'
        AND LOWER(COALESCE(server_mode, 'super')) IN ('super', 'superserver', 'threadedserver')) THEN
      problem = 'the server runs GCPolicy = ' || policy || ' in ServerMode ' || COALESCE(server_mode, 'Super');
  END
")

# A text that calls `name` (of `kind`) as SQL writes it: the name as a word,
# then ( for a function, . for a package, anything else for the rest.
function(ptbr_mentions text name kind out)
  set(${out} "UPPER(' ' || ${text}) SIMILAR TO
                 '%[^A-Z0-9$\\_]' || REPLACE(${name}, '_', '\\_') ||
                 DECODE(${kind}, 'function', '[[:SPACE:]\"]*[(]%', 'package', '[[:SPACE:]\"]*[.]%',
                        '([^A-Z0-9$\\_]%)?') ESCAPE '\\'" PARENT_SCOPE)
endfunction()

# WITH ... risks (risk): one row per object at risk, "index X" or
# "column T.C". What uses the functions is followed through RDB$DEPENDENCIES
# to any depth (PSQL functions, procedures, packages, views), up to 16 calls
# deep. The engine records an object's dependencies only when its
# transaction commits, so a routine with none recorded (one made in this
# transaction) and `object` (the one a DDL statement is changing) are read in
# their source too, as are every expression index, computed column and domain
# CHECK: a comment that names a function counts.
#
# Firebird 6.0 shows a DDL trigger no row of the index its CREATE INDEX makes:
# when `object_type` is INDEX, `statement` (the DDL's text) is read instead,
# for a call or for the name of a table that has such a column.
function(ptbr_gc_risks object object_type statement out)
  ptbr_mentions("s.source" "u.name" "u.kind" routine_calls)
  ptbr_mentions("i.rdb$expression_source" "c.name" "c.kind" index_calls)
  ptbr_mentions("COALESCE(f.rdb$computed_source, '') || ' ' || COALESCE(f.rdb$validation_source, '')"
                "c.name" "c.kind" field_calls)
  ptbr_mentions("${statement}" "c.name" "c.kind" statement_calls)
  set(${out} "WITH RECURSIVE
  routines (name, kind, source) AS (
    SELECT CAST(TRIM(rdb$function_name) AS VARCHAR(63)), CAST('function' AS VARCHAR(9)),
           rdb$function_source
      FROM rdb$functions WHERE rdb$package_name IS NULL AND rdb$function_source IS NOT NULL
    UNION ALL
    SELECT TRIM(rdb$procedure_name), 'procedure', rdb$procedure_source
      FROM rdb$procedures WHERE rdb$package_name IS NULL AND rdb$procedure_source IS NOT NULL
    UNION ALL
    SELECT TRIM(rdb$package_name), 'package', rdb$package_body_source
      FROM rdb$packages WHERE rdb$package_body_source IS NOT NULL),
  suspects (name, kind, source) AS (
    SELECT r.name, r.kind, r.source FROM routines r
     WHERE r.name = ${object}
        OR NOT EXISTS(SELECT 1 FROM rdb$dependencies d WHERE d.rdb$dependent_name = r.name)),
  users_of (name, kind, depth) AS (
    SELECT CAST(TRIM(rdb$function_name) AS VARCHAR(63)), CAST('function' AS VARCHAR(9)), 0
      FROM rdb$functions
     WHERE rdb$package_name IS NULL AND rdb$function_name IN (${PTBR_SQL_NAMES})
       AND (rdb$module_name = 'ptbr_udf' OR rdb$entrypoint STARTING WITH 'ptbr_udr!')
    UNION ALL
    SELECT TRIM(d.rdb$dependent_name),
           DECODE(d.rdb$dependent_type, 15, 'function', 18, 'package', 19, 'package', 'other'),
           u.depth + 1
      FROM users_of u
      JOIN rdb$dependencies d ON d.rdb$depended_on_name = u.name
     WHERE u.depth < 16 AND d.rdb$dependent_type IN (1, 5, 15, 18, 19)
    UNION ALL
    SELECT s.name, s.kind, u.depth + 1
      FROM users_of u
      JOIN suspects s ON u.depth < 16 AND ${routine_calls}),
  closure (name, kind) AS (SELECT DISTINCT name, kind FROM users_of),
  known_risks (risk) AS (
    SELECT 'index ' || TRIM(i.rdb$index_name)
      FROM rdb$indices i
     WHERE i.rdb$expression_blr IS NOT NULL AND COALESCE(i.rdb$index_inactive, 0) = 0
       AND EXISTS(SELECT 1 FROM closure c
                   WHERE EXISTS(SELECT 1 FROM rdb$dependencies d
                                 WHERE d.rdb$dependent_name = i.rdb$index_name
                                   AND d.rdb$dependent_type = 6 AND d.rdb$depended_on_name = c.name)
                      OR ${index_calls})
    UNION
    SELECT 'column ' || TRIM(rf.rdb$relation_name) || '.' || TRIM(rf.rdb$field_name)
      FROM rdb$relation_fields rf
      JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
     WHERE (f.rdb$computed_blr IS NOT NULL OR f.rdb$validation_blr IS NOT NULL)
       AND EXISTS(SELECT 1 FROM rdb$indices i
                   WHERE i.rdb$relation_name = rf.rdb$relation_name
                     AND i.rdb$expression_blr IS NOT NULL AND COALESCE(i.rdb$index_inactive, 0) = 0)
       AND EXISTS(SELECT 1 FROM closure c
                   WHERE EXISTS(SELECT 1 FROM rdb$dependencies d
                                 WHERE d.rdb$dependent_name = f.rdb$field_name
                                   AND d.rdb$dependent_type = 3 AND d.rdb$depended_on_name = c.name)
                      OR ${field_calls})),
  columns_at_risk (relation) AS (
    SELECT TRIM(rf.rdb$relation_name)
      FROM rdb$relation_fields rf
      JOIN rdb$fields f ON f.rdb$field_name = rf.rdb$field_source
     WHERE (f.rdb$computed_blr IS NOT NULL OR f.rdb$validation_blr IS NOT NULL)
       AND EXISTS(SELECT 1 FROM closure c WHERE ${field_calls})),
  risks (risk) AS (
    SELECT risk FROM known_risks
    UNION
    SELECT 'index ' || TRIM(${object})
      FROM rdb$database
     WHERE ${object_type} = 'INDEX' AND UPPER(${statement}) CONTAINING 'COMPUTED'
       AND NOT EXISTS(SELECT 1 FROM rdb$indices WHERE rdb$index_name = ${object})
       AND (EXISTS(SELECT 1 FROM closure c WHERE ${statement_calls})
            OR EXISTS(SELECT 1 FROM columns_at_risk r
                       WHERE UPPER(' ' || ${statement}) SIMILAR TO
                               '%[^A-Z0-9$\\_]ON[[:SPACE:]]+\"?' || REPLACE(r.relation, '_', '\\_') ||
                               '\"?([^A-Z0-9$\\_]%)?' ESCAPE '\\')))
" PARENT_SCOPE)
endfunction()

# The guard the UDR edition's scripts add: after every DDL statement but a
# DROP, under a policy that crashes, it refuses what would leave an object at
# risk (and the statement is undone). Under a safe policy it costs one look
# at MON$ATTACHMENTS per statement.
ptbr_gc_risks("RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_NAME')" "RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_TYPE')"
              "RDB$GET_CONTEXT('DDL_TRIGGER', 'SQL_TEXT')" guard_risks)
set(PTBR_GC_GUARD "/* Refuses, under a garbage collector policy that crashes the engine, any
   DDL that would have it compute one of these functions. */
CREATE OR ALTER EXCEPTION ptbr_udr_gc_unsafe
  'ptbr_udf: this would have the garbage collector compute a UDR (Firebird issue 6843)';
SET TERM ^;
CREATE OR ALTER TRIGGER ptbr_udr_gc_guard AFTER ANY DDL STATEMENT POSITION 32000 AS
  DECLARE problem VARCHAR(200);
  DECLARE policy VARCHAR(50);
  DECLARE server_mode VARCHAR(50);
  DECLARE found VARCHAR(8191);
BEGIN
  IF (RDB$GET_CONTEXT('DDL_TRIGGER', 'EVENT_TYPE') = 'DROP') THEN EXIT;
  ${PTBR_GC_POLICY_PSQL}  /* Nothing to look for without an expression index (or a statement that may
     make the first: Firebird 6.0 does not show it yet). */
  IF (problem IS NULL OR (NOT EXISTS(SELECT 1 FROM rdb$indices
                                      WHERE rdb$expression_blr IS NOT NULL
                                        AND COALESCE(rdb$index_inactive, 0) = 0)
                          AND RDB$GET_CONTEXT('DDL_TRIGGER', 'OBJECT_TYPE') <> 'INDEX')) THEN
    EXIT;
  ${guard_risks}  SELECT LIST(risk, ', ') FROM risks INTO found;
  /* Raised through EXECUTE STATEMENT, so that the trigger does not depend on
     the exception: the uninstall drops both in one transaction. */
  IF (found IS NOT NULL) THEN
    EXECUTE STATEMENT ('EXECUTE BLOCK (m VARCHAR(1000) = ?) AS BEGIN EXCEPTION ptbr_udr_gc_unsafe m; END')
      ('ptbr_udf: refused: ' || SUBSTRING(found FROM 1 FOR 300) ||
       ' would have the garbage collector compute a UDR, which crashes the server ' ||
       '(Firebird issue 6843), and ' || problem || '; ${PTBR_GC_ADVICE}');
END^
SET TERM ;^
COMMENT ON TRIGGER ptbr_udr_gc_guard IS
  'ptbr_udf ${PTBR_VERSION} (UDR): recusa índices que fariam o coletor de lixo chamar uma UDR sob GCPolicy combined ou background (Firebird issue 6843); some com uninstall.sql';
")

# What the migration and the rollback run in their EXECUTE BLOCK to remove it.
set(PTBR_GC_GUARD_DROP "  IF (EXISTS(SELECT 1 FROM rdb$triggers WHERE rdb$trigger_name = 'PTBR_UDR_GC_GUARD')) THEN
    EXECUTE STATEMENT 'DROP TRIGGER ptbr_udr_gc_guard';
  IF (EXISTS(SELECT 1 FROM rdb$exceptions WHERE rdb$exception_name = 'PTBR_UDR_GC_UNSAFE')) THEN
    EXECUTE STATEMENT 'DROP EXCEPTION ptbr_udr_gc_unsafe';
")

# For the migration: the risks as its reason query lists them.
ptbr_gc_risks("''" "''" "''" PTBR_GC_RISKS)
