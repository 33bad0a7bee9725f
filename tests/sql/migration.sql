-- A database that uses the UDF edition where a DBA would: a computed column,
-- expression indexes (directly, and through PSQL functions two levels deep),
-- a view over a long text, a procedure, a trigger, and grants to a user and
-- a role. The migration to the UDR edition switches the functions in place,
-- under the same names, and keeps every grant; an expression index blocks
-- it under the default garbage collector policy, at any depth, as does the
-- other charset's script. Running it twice is harmless; the short
-- declaration and the UTF8 one re-declare in place; once nothing uses the
-- functions, the rollback declares them again, and keeps the grants too
-- (rollback_in_place.sql keeps what uses them).
set list on;
create table cliente (
  id integer not null primary key,
  nome varchar(60),
  nome_busca computed by (tirar_acento(nome)));
create table registro (id integer, nome_minusculo varchar(60), copia varchar(60));
create table longo (t varchar(2000));
create index cliente_busca on cliente
  computed by (cast(tirar_acento(nome) as varchar(60) character set iso8859_1));
set term ^;
create function busca (t varchar(60)) returns varchar(60) as
begin
  return cast(tirar_acento(t) as varchar(60));
end^
create function busca_funda (t varchar(60)) returns varchar(60) as
begin
  return busca(t);
end^
set term ;^
create index cliente_funda on cliente computed by (busca_funda(nome));
create view cliente_limpo (id, nome, inicio, longe) as
  select id, cast(trim_all(nome) as varchar(60)), cast(mid(nome, 1, 3) as varchar(60)),
         cast(mid(nome, 2, 65540) as varchar(60))
    from cliente;
create view longo_limpo (n) as select char_length(trim_all(str(t))) from longo;
set term ^;
create procedure centavos (x double precision) returns (c double precision, v double precision) as
begin
  c = formatar_valor(x, 100);
  v = val(x);
  suspend;
end^
create trigger cliente_registro for cliente after insert as
begin
  insert into registro values (new.id, lower_case(new.nome), str(new.nome));
end^
set term ;^
create role leitor;
revoke execute on function str from public;
revoke execute on function mid from public;
grant execute on function str to user joana;
grant execute on function mid to role leitor with grant option;
input '@TEST_DIR@/privileges_view.sql';
commit;
insert into cliente (id, nome) values (1, '  JOÃO   da Silva ');
insert into cliente (id, nome) values (2, 'Conceição');
insert into longo values (rpad('A ', 1500, 'x'));
commit;
select id, nome_busca from cliente order by id;
select id, inicio, longe from cliente_limpo order by id;
select n as longo from longo_limpo;
select p as antes from privilegios;

input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
set list on;
select count(*) as still_udf from rdb$functions where rdb$module_name = 'ptbr_udf';
drop index cliente_busca;
commit;
-- The index two PSQL functions away blocks it too.
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
set list on;
drop index cliente_funda;
commit;
input '@SQL_DIR@/migrate_to_udr_win1252.sql';
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
-- The attachment that ran the switch goes on with the procedures, the
-- triggers and the views that use the functions.
select c, v from centavos(1.239);
select count(*) as now_udr, min(rdb$description) starting with 'ptbr_udf 1.2.0 (UDR): ' as described
  from rdb$functions where rdb$engine_name = 'UDR' and rdb$entrypoint starting with 'ptbr_udr!';
select f.rdb$character_length as declared from rdb$function_arguments a
  join rdb$fields f on f.rdb$field_name = a.rdb$field_source
 where a.rdb$function_name = 'STR' and a.rdb$argument_position = 1;
select p as depois from privilegios;
-- The same answers through every user of the functions, the long text
-- included; mid's positions now mean what they say.
select id, nome_busca from cliente order by id;
select id, '[' || nome || ']' as nome, inicio, longe from cliente_limpo order by id;
select n as longo from longo_limpo;
insert into cliente (id, nome) values (3, 'ÁGUA Boa');
select id, nome_minusculo, copia from registro order by id;
commit;
-- A second run finds nothing to do.
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
select count(*) as still_udr from rdb$functions where rdb$entrypoint starting with 'ptbr_udr!';

-- read only
-- Nor does it write anything: it runs on a read-only database, the guard
-- kept as it is.
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- read write
-- A guard that is not as the script makes it (here turned off) is made again.
alter trigger ptbr_udr_gc_guard inactive;
commit;
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
select rdb$trigger_inactive as guard_inactive from rdb$triggers where rdb$trigger_name = 'PTBR_UDR_GC_GUARD';

-- new attachment as JOANA
-- A user who may call str (granted to her) and tirar_acento (to PUBLIC),
-- not mid (to a role she has not).
set list on;
select str('Ação') as joana_str, tirar_acento('Ação') as joana_tirar from rdb$database;
select mid('abc', 1, 2) as joana_mid from rdb$database;

-- new attachment
-- The short declaration, knowingly: a longer text now fails; then back.
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1_1024.sql';
set bail off;
select f.rdb$character_length as declared from rdb$function_arguments a
  join rdb$fields f on f.rdb$field_name = a.rdb$field_source
 where a.rdb$function_name = 'STR' and a.rdb$argument_position = 1;
select n as longo from longo_limpo;
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
select n as longo from longo_limpo;
commit;

-- new attachment
set list on;
drop trigger cliente_registro;
drop procedure centavos;
drop view cliente_limpo;
drop view longo_limpo;
alter table cliente drop nome_busca;
drop function busca_funda;
drop function busca;
commit;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
set bail off;
select count(*) as back_to_udf, count(rdb$description) as described
  from rdb$functions where rdb$module_name = 'ptbr_udf';
select p as de_volta from privilegios;
select tirar_acento('Ação') as works, mid('abcdef', 2, 65540) as mid_smallint from rdb$database;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
select count(*) as still_udf from rdb$functions where rdb$module_name = 'ptbr_udf';

-- new attachment as JOANA
set list on;
select str('Ação') as joana_str, tirar_acento('Ação') as joana_tirar from rdb$database;
select mid('abc', 1, 2) as joana_mid from rdb$database;

-- new attachment
-- From the UDF edition's ISO8859_1 declarations to the UDR edition's UTF8
-- ones, in place: the same answers, and characters beyond ISO 8859-1 pass.
set list on;
input '@SQL_DIR@/migrate_to_udr_utf8.sql';
set bail off;
select count(*) as now_utf8 from rdb$function_arguments a
  join rdb$fields f on f.rdb$field_name = a.rdb$field_source
  join rdb$character_sets c on c.rdb$character_set_id = f.rdb$character_set_id
 where c.rdb$character_set_name = 'UTF8' and a.rdb$argument_position = 1
   and a.rdb$package_name is null
   and a.rdb$function_name in ('STR', 'TIRAR_ACENTO', 'TRIM_ALL', 'MID', 'LOWER_CASE');
select tirar_acento('São João, ÁGUA') as latin1, tirar_acento('Preço: 10 €') as euro,
       mid('a😀b', 2, 2) as mid_utf8
  from rdb$database;
select p as em_unicode from privilegios;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
