/* What a DBA calls the dependent of row d of rdb$dependencies (rf: its
   column, for a computed column or a view's): a CHECK constraint by its name
   and table, not by the trigger the engine keeps it in; a domain as a domain. */
COALESCE(
  (SELECT FIRST 1 'CHECK constraint ' || TRIM(cc.rdb$constraint_name) ||
          ' of table ' || TRIM(t.rdb$relation_name)
     FROM rdb$check_constraints cc
     JOIN rdb$triggers t ON t.rdb$trigger_name = cc.rdb$trigger_name
    WHERE d.rdb$dependent_type = 2 AND cc.rdb$trigger_name = d.rdb$dependent_name),
  TRIM(DECODE(d.rdb$dependent_type,
              0, 'table', 1, 'view', 2, 'trigger', 3, 'column', 4, 'domain',
              5, 'procedure', 6, 'index', 15, 'function', 18, 'package',
              19, 'package body', 'object')) || ' ' ||
  COALESCE(TRIM(rf.rdb$relation_name) || '.' || TRIM(rf.rdb$field_name),
           TRIM(d.rdb$dependent_name))) ||
' (' || TRIM(d.rdb$depended_on_name) || ')'
