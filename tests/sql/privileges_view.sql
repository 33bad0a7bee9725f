-- A fixture of the scripts that switch editions (not a test of its own): who
-- may call what, the view PRIVILEGIOS that they compare before and after
-- each switch, one row of every privilege on the seven functions.
create view privilegios (p) as
  select list(trim(rdb$relation_name) || ':' || trim(rdb$user) || '/' || rdb$user_type || '<-' ||
              trim(rdb$grantor) || '/' || trim(rdb$privilege) || rdb$grant_option, ' ')
    from (select * from rdb$user_privileges
           where rdb$object_type = 15
             and rdb$relation_name in ('STR', 'TIRAR_ACENTO', 'TRIM_ALL', 'MID', 'LOWER_CASE',
                                       'VAL', 'FORMATAR_VALOR')
           order by rdb$relation_name, rdb$user, rdb$privilege);
