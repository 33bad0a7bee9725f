-- What reaches the functions, bounded by the rule the migration's advice
-- reads (the package PTBR_UDF): one case a row, each named by the shape it
-- calls a function with. The lengths are what the expression can give, never the length
-- the functions' results are declared with (1024 here, and whatever a
-- migration declares next).
set list on;
create table endereco (id integer, rua varchar(600), complemento varchar(600), nome varchar(60),
  nota blob sub_type text, busca computed by (tirar_acento(nome)));
create domain curto as varchar(40);
commit;
create view v_plain as select id, tirar_acento(nome) as busca from endereco;
create view v_concat as select tirar_acento(rua || ' ' || complemento) as r from endereco;
create view v_cast (r) as select trim_all(cast(rua || complemento as varchar(700))) from endereco;
create view notas as select id, nota from endereco;
create view v_blob as select trim_all(nota) as n from notas;
set term ^;
create procedure textos returns (saida varchar(3000)) as begin saida = 'x'; suspend; end^
create procedure p_variavel returns (r varchar(100)) as
  declare variable v varchar(5000);
begin
  v = 'a';
  r = substring(tirar_acento(v) from 1 for 100);
  suspend;
end^
create procedure p_dominio returns (r varchar(100)) as
  declare v curto;
begin
  v = 'a';
  r = lower_case(:v);
  suspend;
end^
create trigger t_endereco for endereco before insert as begin new.rua = str(new.rua); end^
set term ;^
create view v_proc as select tirar_acento(p.saida) as s from textos p;
create view v_computed as select lower_case(busca) as b from endereco;
create view v_result as select trim_all(v.busca) as b from v_plain v;
create view v_nested as select mid(trim_all(nome), 1, 5) as m from endereco;
create view v_coalesce as select tirar_acento(coalesce(rua, nome)) as r from endereco;
create view v_substring as select tirar_acento(substring(nota from 1 for 500)) as r,
  trim_all(substring(rua || complemento from 2)) as s from endereco;
commit;
select what, max_length from ptbr_udf.call_bounds order by what;
-- The advice: nothing bounds the BLOB, so only the longest declaration is
-- sure to hold it.
input '@SQL_DIR@/migrate_to_udr_iso8859_1_1024.sql';
-- new attachment
set list on;
drop view v_blob;
drop view v_coalesce;
commit;
-- Without them, the longest is the 5000-character variable: VARCHAR(8191),
-- and after that script's switch the advice names it again, the computed
-- columns re-typed to 8191 characters not counted.
input '@SQL_DIR@/migrate_to_udr_iso8859_1_1024.sql';
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1_8191.sql';
-- On that declaration the concatenation of two 600-character columns
-- passes whole.
insert into endereco (id, rua, complemento, nome) values (1, rpad('a', 600, 'a'), rpad('b', 600, 'b'), 'x');
select char_length(r) as concatenated from v_concat;
-- new attachment
set list on;
-- In UTF8 no declaration holds a BLOB's text, and none of the single-byte
-- scripts takes UTF8 declarations back: the advice names neither.
create view v_blob as select trim_all(nota) as n from notas;
commit;
input '@SQL_DIR@/migrate_to_udr_utf8_255.sql';
