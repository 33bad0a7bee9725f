-- The way back from what an earlier release's UTF8 migration did to a NONE
-- database: its functions take UTF8 texts (installed here as that migration
-- left them), and the ISO 8859-1 bytes its NONE columns hold fail through
-- them with "Malformed string". The single-byte migration takes the
-- declarations back to ISO8859_1 where every text of the database is within
-- it (while a UTF8 column is there, it stops and says why; then the
-- rollback names it), the view answers again, and the rollback then goes on
-- to the UDF edition (Firebird 6 runs no UDF edition: it keeps the UDR one).
set list on;
create table rua (id integer not null primary key, nome varchar(60));
insert into rua values (1, cast('Avenida São João' as varchar(60) character set iso8859_1));
create view rua_busca (id, busca) as select id, tirar_acento(nome) from rua;
create table apelido (id integer, texto varchar(20) character set utf8);
commit;
set bail off;
select id, busca as broken from rua_busca;
set bail on;
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
set list on;
drop table apelido;
commit;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set list on;
select id, busca as mended from rua_busca;
-- new attachment
set list on;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
set list on;
select id, busca as on_the_udf_edition from rua_busca;
select count(*) as udr_functions from rdb$functions where rdb$engine_name = 'UDR';
