-- A database made by an earlier release's install script of the edition
-- (tests/data/<release>: 1.0.0, and 1.1.0 with its own guard on the UDR
-- edition), used as an application's is (dependents_database.sql),
-- taken to this release by upgrade.sql: what uses the functions answers as
-- before, with its grants and comments; the functions' comments and the
-- guard become this release's, the guard the same as this release's scripts
-- write (and none on the UDF edition); a second run writes no metadata and
-- makes no DDL at all.
set list on;
input '@SQL_DIR@/uninstall.sql';
-- (What that release's install says is its own: kept out of the output.)
output '@DATABASE@.release.out';
input '@TEST_DIR@/../data/@RELEASE@/install_@DECLARATIONS@.sql';
output;
input '@TEST_DIR@/dependents_database.sql';
input '@TEST_DIR@/release_upgrade_audit.sql';
input '@TEST_DIR@/dependents_answers.sql';
select count(*) as da_anterior from rdb$functions where rdb$description starting with 'ptbr_udf @RELEASE@';
input '@SQL_DIR@/upgrade.sql';
set bail off;
select iif(count(*) > 0, 'some', 'none') as ddl_na_primeira from ddl_audit;
select trim(rdb$function_name) as funcao, rdb$description as comentario
  from rdb$functions where rdb$function_name in ('STR', 'MID', 'VAL') order by 1;
select count(*) as ainda_da_anterior from rdb$functions
 where rdb$description starting with 'ptbr_udf @RELEASE@';
delete from ddl_audit;
insert into versoes select objeto, versao from metadados;
commit;
input '@TEST_DIR@/dependents_answers.sql';
input '@SQL_DIR@/upgrade.sql';
set bail off;
select count(*) as ddl_na_segunda from ddl_audit;
select count(*) as reescritos from metadados m
 where not exists(select 1 from versoes v where v.objeto = m.objeto and v.versao = m.versao);
select (select count(*) from metadados) - (select count(*) from versoes) as novos from rdb$database;
commit;
-- new attachment
-- The guard the upgrade left (none on the UDF edition), beside the one this
-- release's scripts write: the migration writes it again even where it has
-- nothing to switch, as on the UDR edition's declaration here.
set list on;
create table guarda_atualizada (fonte blob sub_type text);
insert into guarda_atualizada
  select rdb$trigger_source from rdb$triggers where rdb$trigger_name = 'PTBR_UDR_GC_GUARD';
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1_1024.sql';
select iif(not exists(select 1 from guarda_atualizada), 'none after the upgrade',
           iif((select fonte from guarda_atualizada) =
               (select rdb$trigger_source from rdb$triggers where rdb$trigger_name = 'PTBR_UDR_GC_GUARD'),
               'the same as this release writes', 'different')) as guarda
  from rdb$database;
