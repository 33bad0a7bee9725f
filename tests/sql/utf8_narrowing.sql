-- The UTF8 declarations hold 8191 characters, the single-byte ones 32765:
-- the move to UTF8 stops, naming each column, domain and PSQL parameter
-- longer than that which is read where a function is called, and the script
-- that keeps them; that script passes their texts whole. Once they are gone
-- the move goes ahead. A short column is not named.
set list on;
create domain d_longo varchar(9000) character set iso8859_1 check (trim_all(value) = value);
create table longo (
  id integer,
  texto varchar(10000) character set iso8859_1,
  curto varchar(100),
  apelido d_longo,
  busca computed by (tirar_acento(texto)),
  busca_curta computed by (tirar_acento(curto)));
create view longo_limpo (n) as select char_length(trim_all(texto)) from longo;
set term ^;
create procedure copia (t varchar(9500) character set win1252) returns (n integer) as
begin
  n = char_length(str(t));
  suspend;
end^
create function copia_f (t varchar(9600) character set iso8859_1) returns integer as
begin
  return char_length(lower_case(t));
end^
set term ;^
commit;
insert into longo (id, texto, curto, apelido) values (1, rpad('ção', 10000, 'x'), 'ação', 'a');
commit;
input '@SQL_DIR@/migrate_to_udr_utf8.sql';
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
select char_length(busca) as busca, busca_curta from longo;
select n as longo_limpo from longo_limpo;
select n as copia, copia_f(rpad('a', 9600, 'b')) as copia_f from copia(rpad('a', 9500, 'b'));
commit;
-- new attachment
set list on;
drop view longo_limpo;
drop procedure copia;
drop function copia_f;
alter table longo drop busca, drop apelido;
drop domain d_longo;
commit;
input '@SQL_DIR@/migrate_to_udr_utf8.sql';
set bail off;
select busca_curta, char_length(tirar_acento('Preço €')) as euro from longo;
