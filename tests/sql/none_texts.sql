-- Texts of no character set (NONE) holding ISO 8859-1 bytes, as an old
-- database written over NONE connections has them, read by a view over
-- tirar_acento. UTF8 declarations would fail on every such text with an
-- accent ("Malformed string", as the cast at the start shows), so every
-- UTF8 script stops before changing anything, naming the single-byte one
-- of its length; that one switches the functions and the view keeps its
-- answers; the rollback goes back (on Firebird 6 it keeps the UDR edition).
-- An ISO8859_1 database with one NONE column stops the UTF8 scripts too,
-- naming that column, and a DBA who says the NONE texts are UTF-8 goes on.
set list on;
create table cliente (id integer not null primary key, nome varchar(40), cidade varchar(40) character set utf8);
insert into cliente values (1, cast('São João' as varchar(40) character set iso8859_1), 'Maceió');
insert into cliente values (2, cast('Paraná' as varchar(40) character set iso8859_1), 'Curitiba');
create view cliente_busca (id, busca) as select id, tirar_acento(nome) from cliente;
commit;
select id, cast(nome as varchar(40) character set octets) as bytes from cliente order by id;
set bail off;
select cast(nome as varchar(40) character set utf8) as in_utf8 from cliente where id = 1;
set bail on;
select id, busca from cliente_busca order by id;
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_utf8.sql';
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_utf8_255.sql';
-- new attachment
set list on;
input '@SQL_DIR@/install_udr_utf8_2047.sql';
-- new attachment
set list on;
select count(*) as utf8_declarations
  from rdb$function_arguments a join rdb$fields f on f.rdb$field_name = a.rdb$field_source
 where f.rdb$character_set_id = 4 and a.rdb$function_name in ('TIRAR_ACENTO', 'TRIM_ALL', 'STR', 'MID');
select id, busca from cliente_busca order by id;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
set list on;
select id, busca, tirar_acento(nome) as direct from cliente_busca join cliente using (id) order by id;
set names none;
connect '@DATABASE@';
select id, busca, tirar_acento(nome) as over_none from cliente_busca join cliente using (id) order by id;
-- new attachment
set list on;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
-- new attachment
set list on;
select id, busca from cliente_busca order by id;
-- new attachment
set list on;
create database '@DATABASE@.latin1' default character set iso8859_1;
set list on;
create table produto (id integer, nome varchar(40), codigo char(8) character set none);
commit;
input '@SQL_DIR@/install_udr_utf8.sql';
-- new attachment
set list on;
connect '@DATABASE@.latin1';
select rdb$set_context('USER_SESSION', 'PTBR_UDF_TEXTS', 'UTF8') as on_purpose from rdb$database;
input '@SQL_DIR@/install_udr_utf8.sql';
