-- A twin of a function as an interrupted run leaves one (the engine killed
-- between the twin's making and its drop, in the scripts' own call of each
-- declaration): the same declaration under the name PTBR_UDF$CALL_<name>
-- (twin_left_udf.sql, twin_left_udr.sql). Every script that meets one drops
-- it, the uninstall counting it in what it says it dropped; a run with
-- nothing to change on a read-only database keeps it, says so and still
-- succeeds.
set list on;
create view twins_left (names) as
  select list(trim(rdb$function_name), ', ')
    from (select rdb$function_name from rdb$functions
           where rdb$function_name starting with 'PTBR_UDF$' order by 1);
commit;
input '@TEST_DIR@/twin_left_udf.sql';
input '@SQL_DIR@/uninstall.sql';
select count(*) as functions_left from rdb$functions where rdb$system_flag = 0;
-- The install, on a database an interrupted install left its twin in.
input '@TEST_DIR@/twin_left_udf.sql';
input '@INSTALL@iso8859_1.sql';
select names as twins_after_install, mid('abcdef', 2, 3) as mid_works from twins_left;

-- Firebird 3 and later: the migration and the rollback, each run again
-- with nothing to change, on a read-only database and then a writable one.
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
input '@TEST_DIR@/twin_left_udr.sql';
input '@TEST_DIR@/twin_left_udf.sql';
-- read only
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
select names as twins_kept_read_only from twins_left;
-- read write
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
select names as twins_after_migration,
       (select count(*) from rdb$functions where rdb$entrypoint starting with 'ptbr_udr!') as udr
  from twins_left;

-- new attachment
-- The rollback that changes something drops a twin too; then both twins,
-- and the rollback run again with nothing to change.
set list on;
input '@TEST_DIR@/twin_left_udr.sql';
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
select names as twins_after_rollback from twins_left;
input '@TEST_DIR@/twin_left_udr.sql';
input '@TEST_DIR@/twin_left_udf.sql';
-- read only
set list on;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
select names as twins_kept_read_only from twins_left;
-- read write
set list on;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
select names as twins_after_rollback,
       (select count(*) from rdb$functions where rdb$module_name = 'ptbr_udf') as udf
  from twins_left;
-- Both twins, which the uninstall drops and counts.
input '@TEST_DIR@/twin_left_udr.sql';
input '@TEST_DIR@/twin_left_udf.sql';
input '@SQL_DIR@/uninstall.sql';
select names as twins_after_uninstall,
       (select count(*) from rdb$functions where rdb$system_flag = 0) as functions_left
  from twins_left;
