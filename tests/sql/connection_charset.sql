-- The scripts store Portuguese comments written in UTF-8: over an attachment
-- of another charset (isql without -ch UTF8) the install, the migration and
-- the rollback each stop before changing anything; over UTF8 the comments
-- are stored as written.
set list on;
input '@SQL_DIR@/uninstall.sql';
commit;
set names none;
connect '@DATABASE@' user 'SYSDBA';
input '@INSTALL@iso8859_1.sql';

-- new attachment
set list on;
select count(*) as declared from rdb$functions where rdb$system_flag = 0;
input '@INSTALL@iso8859_1.sql';
set bail off;
-- (after the edition's label)
select substring(rdb$description from position(': ' in rdb$description) + 2) as comentario
  from rdb$functions where rdb$function_name = 'LOWER_CASE';
commit;
set names win1252;
connect '@DATABASE@' user 'SYSDBA';
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';

-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
commit;
set names iso8859_1;
connect '@DATABASE@' user 'SYSDBA';
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';

-- new attachment
set list on;
select count(*) as still_udr, min(rdb$description) as comentario from rdb$functions
 where rdb$entrypoint starting with 'ptbr_udr!' and rdb$function_name = 'LOWER_CASE';
