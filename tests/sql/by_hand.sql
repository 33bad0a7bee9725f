-- Declarations a DBA made by hand years ago, with the UDF edition's module.
-- A text declared without NULL receives '' for a NULL: tirar_acento(NULL)
-- gives '' there and NULL on the UDR edition, so the migration stops naming
-- it (str gives '' for NULL either way: not named); declared with NULL, it
-- moves, and every answer for NULL is what it was. With two of the seven
-- declared, the install stops and names the way: the migration, which takes
-- them over and declares the other five, callable by PUBLIC. Declared with
-- MODULE_NAME 'ptbr_udf.so' (which a Linux engine loads too), they are
-- ptbr_udf's all the same: the migration takes them over.
set list on;
drop external function tirar_acento;
declare external function tirar_acento
  cstring(32767) character set iso8859_1
  returns cstring(32767) character set iso8859_1 free_it
  entry_point 'tirar_acento' module_name 'ptbr_udf';
drop external function str;
declare external function str
  cstring(32767) character set iso8859_1
  returns cstring(32767) character set iso8859_1 free_it
  entry_point 'str' module_name 'ptbr_udf';
grant execute on function tirar_acento to public;
grant execute on function str to public;
commit;
select '[' || tirar_acento(null) || ']' as tirar_acento, '[' || str(null) || ']' as str
  from rdb$database;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';

-- new attachment
set list on;
drop external function tirar_acento;
declare external function tirar_acento
  cstring(32767) character set iso8859_1 null
  returns cstring(32767) character set iso8859_1 free_it
  entry_point 'tirar_acento' module_name 'ptbr_udf';
grant execute on function tirar_acento to public;
commit;
select tirar_acento(null) as before_tirar_acento, '[' || str(null) || ']' as before_str
  from rdb$database;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
select tirar_acento(null) as after_tirar_acento, '[' || str(null) || ']' as after_str
  from rdb$database;

-- new attachment
set list on;
input '@SQL_DIR@/uninstall.sql';
set bail off;
declare external function tirar_acento
  cstring(32767) character set iso8859_1 null
  returns cstring(32767) character set iso8859_1 free_it
  entry_point 'tirar_acento' module_name 'ptbr_udf';
declare external function trim_all
  cstring(32767) character set iso8859_1 null
  returns cstring(32767) character set iso8859_1 free_it
  entry_point 'trim_all' module_name 'ptbr_udf';
commit;
input '@INSTALL@iso8859_1.sql';

-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
select count(*) as now_udr, count(rdb$description) as described from rdb$functions
 where rdb$entrypoint starting with 'ptbr_udr!';
select count(*) as public_may_call from rdb$user_privileges
 where rdb$object_type = 15 and rdb$user = 'PUBLIC';
select tirar_acento(trim_all('  São  Paulo ')) as taken_over, mid('abcdef', 2, 4) as declared
  from rdb$database;

-- new attachment
set list on;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';

-- new attachment
set list on;
alter external function str module_name 'ptbr_udf.so';
alter external function mid module_name 'ptbr_udf.so';
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
select count(*) as now_udr from rdb$functions where rdb$entrypoint starting with 'ptbr_udr!';
