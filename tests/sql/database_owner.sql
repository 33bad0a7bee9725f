-- A database whose owner is not SYSDBA: DONO made it and installed the
-- functions. The owner sees every attachment, so runs the migration and the
-- rollback himself, and both keep the functions his and every privilege row.
set list on;
commit;
create database '@DATABASE@.dono' user 'DONO' default character set utf8;
input '@INSTALL@iso8859_1.sql';
set bail off;
revoke execute on function tirar_acento from public;
grant execute on function tirar_acento to user joana with grant option;
input '@TEST_DIR@/privileges_view.sql';
commit;
select trim(mon$owner) as database_owner from mon$database;
select list(distinct trim(rdb$owner_name)) as functions_owner from rdb$functions
 where rdb$system_flag = 0;
select p as antes from privilegios;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
select list(distinct trim(rdb$owner_name)) as udr_owner from rdb$functions
 where rdb$system_flag = 0;
select p as udr from privilegios;
commit;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
set bail off;
select list(distinct trim(rdb$owner_name)) as udf_owner, count(*) as udf_functions
  from rdb$functions where rdb$module_name = 'ptbr_udf';
select p as de_volta from privilegios;
