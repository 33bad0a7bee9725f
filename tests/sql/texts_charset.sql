-- Declarations must carry the database's texts: on a WIN1252 database the
-- ISO 8859-1 scripts of either edition stop before changing anything and
-- name the WIN1252 one ('€' is WIN1252's, not ISO 8859-1's); said on
-- purpose, they go ahead, and then '€' fails as the refusal said. An
-- ISO8859_1 database refuses WIN1252 declarations, and one of another
-- single-byte charset names the UTF8 declarations.
set list on;
create table produto (id integer not null primary key, nome varchar(60));
insert into produto values (1, 'Preço: 10 €');
commit;
input '@SQL_DIR@/uninstall.sql';
-- new attachment
set list on;
input '@SQL_DIR@/install_udr_iso8859_1.sql';
-- new attachment
set list on;
input '@SQL_DIR@/install_iso8859_1.sql';
-- new attachment
set list on;
select count(*) as declared from rdb$functions where rdb$function_name = 'TIRAR_ACENTO';
select rdb$set_context('USER_SESSION', 'PTBR_UDF_TEXTS', 'ISO8859_1') as on_purpose from rdb$database;
input '@SQL_DIR@/install_udr_iso8859_1.sql';
set bail off;
select tirar_acento(nome) as busca from produto;
select tirar_acento('Preço') as sem_euro from rdb$database;
input '@SQL_DIR@/uninstall.sql';
-- new attachment
set list on;
input '@SQL_DIR@/install_udr_win1252.sql';
set bail off;
select tirar_acento(nome) as busca from produto;
commit;
create database '@DATABASE@.latin1' default character set iso8859_1;
set list on;
input '@SQL_DIR@/install_udr_win1252.sql';
-- new attachment
set list on;
create database '@DATABASE@.win1250' default character set win1250;
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
