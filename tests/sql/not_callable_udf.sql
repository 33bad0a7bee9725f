-- On a server whose UdfAccess lets no module load (Debian's and Firebird
-- 4's and 5's None), the scripts that declare the UDF edition call each
-- function before they commit, undo everything and say why. Firebird 6.0
-- refuses them before anything (a CSTRING function kills its process there).
-- This database has the UDR edition: the rollback leaves it as it was.
set list on;
-- Called first, so that this attachment holds them in its cache: the
-- engine then answers their names with the edition the script replaces.
select str('x') as cached, val(1) as cached_too from rdb$database;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
-- new attachment
set list on;
select count(*) as still_udr from rdb$functions where rdb$entrypoint starting with 'ptbr_udr!';
select tirar_acento('Ação') as still_works, count(*) as grants from rdb$user_privileges
 where rdb$user = 'PUBLIC' and rdb$object_type = 15;
-- A new database: the install leaves it with no function.
create database '@DATABASE@.install.fdb';
input '@SQL_DIR@/install_iso8859_1.sql';
-- new attachment
connect '@DATABASE@.install.fdb';
set list on;
select count(*) as declared from rdb$functions where rdb$system_flag = 0;
