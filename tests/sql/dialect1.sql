-- in dialect 1
-- A database of SQL dialect 1, where "JOANA" is a string and not a name:
-- the migration (re-typing a computed column), the rollback (with its grants
-- to a user and a role) and the uninstall write every name bare, and work.
set list on;
select mon$sql_dialect as dialect from mon$database;
create table cliente (nome varchar(60), busca computed by (tirar_acento(nome)));
create role leitor;
revoke execute on function str from public;
grant execute on function str to user joana;
grant execute on function mid to role leitor with grant option;
input '@TEST_DIR@/privileges_view.sql';
commit;
insert into cliente (nome) values ('João');
commit;
select p as antes from privilegios;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
select busca from cliente;
select p as udr from privilegios;

-- new attachment
set list on;
alter table cliente drop busca;
commit;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
set bail off;
select count(*) as back_to_udf from rdb$functions where rdb$module_name = 'ptbr_udf';
select p as de_volta from privilegios;
commit;
input '@SQL_DIR@/uninstall.sql';
set bail off;
select count(*) as left_over from rdb$functions where rdb$system_flag = 0;
