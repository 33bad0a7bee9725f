-- A function in use that was declared by hand with a CHAR text: kept in
-- place it would change type under what uses it, so the rollback names it
-- and what uses it, and changes nothing.
set list on;
alter function trim_all (texto char(60) character set iso8859_1)
  returns varchar(60) character set iso8859_1
  external name 'ptbr_udr!trim_all' engine udr;
create view aparado (t) as select trim_all('  a  b ') from rdb$database;
commit;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
-- new attachment
set list on;
select count(*) as ainda_udr from rdb$functions where rdb$entrypoint starting with 'ptbr_udr!';
select count(*) as internas from rdb$functions where rdb$function_name starting with 'PTBR_UDF_';
