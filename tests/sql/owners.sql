-- Functions installed by an application's administrator (not SYSDBA), who
-- then narrowed who may call them. The migration keeps their owner and every
-- privilege row, the owner's own included. The rollback declares each
-- function again, and a declared function belongs to whoever declares it:
-- run by anyone but the owner it stops, naming the owner and how to run it;
-- run by the owner (with the role RDB$ADMIN, to see every attachment) it
-- keeps the owner and every row, so that the owner and the users granted by
-- the owner still call them.
set list on;
input '@SQL_DIR@/uninstall.sql';
set bail off;
grant rdb$admin to admin_app;
create view donos (d) as
  select list(trim(rdb$function_name) || ':' || trim(rdb$owner_name), ' ')
    from (select * from rdb$functions
           where rdb$function_name in ('STR', 'TIRAR_ACENTO', 'TRIM_ALL', 'MID', 'LOWER_CASE',
                                       'VAL', 'FORMATAR_VALOR')
           order by rdb$function_name);
input '@TEST_DIR@/privileges_view.sql';
commit;

-- Firebird 3.0 lets only an administrator declare a function: the role
-- RDB$ADMIN, under which what ADMIN_APP makes is still ADMIN_APP's.
-- new attachment as ADMIN_APP role RDB$ADMIN
set list on;
input '@INSTALL@iso8859_1.sql';
set bail off;
revoke execute on function str from public;
revoke execute on function tirar_acento from public;
grant execute on function str to user joana;
commit;

-- new attachment
set list on;
select d as donos_antes, p as antes from donos, privilegios;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
select d as donos_udr, p as udr from donos, privilegios;
commit;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';

-- new attachment as ADMIN_APP role RDB$ADMIN
set list on;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';

-- new attachment
set list on;
select count(*) as back_to_udf from rdb$functions where rdb$module_name = 'ptbr_udf';
select d as donos_de_volta, p as de_volta from donos, privilegios;

-- new attachment as ADMIN_APP
set list on;
select str('Ação') as dono_str, tirar_acento('Ação') as dono_tirar from rdb$database;

-- new attachment as JOANA
set list on;
select str('Ação') as joana_str from rdb$database;
select tirar_acento('Ação') as joana_tirar from rdb$database;
