-- At its end the migration says which declaration the texts that reach the
-- functions need (the longest column, domain or PSQL parameter that an
-- object calling them reads), with the script that makes it.
-- Short texts only: the short declaration.
set list on;
create table cliente (id integer, nome varchar(60), obs varchar(5000));
create view cliente_busca as select id, tirar_acento(nome) as busca from cliente;
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1_1024.sql';
-- new attachment
set list on;
-- A 5000-character parameter that reaches trim_all: the next declaration
-- that holds it, whichever script runs.
set term ^;
create procedure limpar (texto varchar(5000)) returns (limpo varchar(5000)) as
begin
  limpo = trim_all(texto);
  suspend;
end^
set term ;^
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1_8191.sql';
-- new attachment
set list on;
-- Longer than 8191: only the longest single-byte declaration holds it (the
-- advice names it, and compares no cost that another machine measured).
create domain texto_longo as varchar(20000) character set iso8859_1;
create table documento (id integer, corpo texto_longo, resumo computed by (mid(corpo, 1, 100)));
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1_8191.sql';
-- new attachment
set list on;
-- In UTF8 a character declares 4 bytes, and the longest UTF8 declaration
-- holds 8191 characters: not 20000.
input '@SQL_DIR@/migrate_to_udr_utf8_255.sql';
