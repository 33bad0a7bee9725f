-- On a server whose plugins/udr lacks libptbr_udr.so, the scripts that
-- declare the UDR edition call each function before they commit, undo
-- everything and say why.
-- This database has the UDF edition: the migration leaves it as it was.
set list on;
-- Called first, so that this attachment holds them in its cache: the
-- engine then answers their names with the edition the script replaces.
select str('x') as cached, val(1) as cached_too from rdb$database;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
set list on;
select count(*) as still_udf from rdb$functions where rdb$module_name = 'ptbr_udf';
select tirar_acento('Ação') as still_works from rdb$database;
-- A new database: the install leaves it with no function and no trigger.
create database '@DATABASE@.install.fdb';
input '@SQL_DIR@/install_udr_iso8859_1.sql';
-- new attachment
connect '@DATABASE@.install.fdb';
set list on;
select (select count(*) from rdb$functions where rdb$system_flag = 0) as declared,
       (select count(*) from rdb$triggers where rdb$system_flag = 0) as triggers
  from rdb$database;
