-- A database that uses the UDF edition where a DBA would: a computed column,
-- an expression index, a view, a procedure and a trigger. The migration to
-- the UDR edition switches the functions in place, under the same names; an
-- expression index blocks it (the engine's garbage collector crashes on a
-- UDR index key), as does the other charset's script. Running it twice is
-- harmless; the rollback works once nothing uses the functions.
set list on;
create table cliente (
  id integer not null primary key,
  nome varchar(60),
  nome_busca computed by (tirar_acento(nome)));
create table registro (id integer, nome_minusculo varchar(60), copia varchar(60));
create index cliente_busca on cliente
  computed by (cast(tirar_acento(nome) as varchar(60) character set iso8859_1));
create view cliente_limpo (id, nome, inicio, longe) as
  select id, cast(trim_all(nome) as varchar(60)), cast(mid(nome, 1, 3) as varchar(60)),
         cast(mid(nome, 2, 65540) as varchar(60))
    from cliente;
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
commit;
insert into cliente (id, nome) values (1, '  JOÃO   da Silva ');
insert into cliente (id, nome) values (2, 'Conceição');
commit;
select id, nome_busca from cliente order by id;
select id, inicio, longe from cliente_limpo order by id;

input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
set list on;
select count(*) as still_udf from rdb$functions where rdb$module_name = 'ptbr_udf';
drop index cliente_busca;
commit;
input '@SQL_DIR@/migrate_to_udr_win1252.sql';
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
select count(*) as now_udr from rdb$functions
 where rdb$engine_name = 'UDR' and rdb$entrypoint starting with 'ptbr_udr!';
-- The same answers through every user of the functions; mid's positions now
-- mean what they say.
select id, nome_busca from cliente order by id;
select id, '[' || nome || ']' as nome, inicio, longe from cliente_limpo order by id;
select c, v from centavos(1.239);
insert into cliente (id, nome) values (3, 'ÁGUA Boa');
select id, nome_minusculo, copia from registro order by id;
commit;
-- A second run finds nothing to do.
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
select count(*) as still_udr from rdb$functions where rdb$entrypoint starting with 'ptbr_udr!';
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
-- new attachment
set list on;
drop trigger cliente_registro;
drop procedure centavos;
drop view cliente_limpo;
alter table cliente drop nome_busca;
commit;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
select count(*) as back_to_udf, count(rdb$description) as described
  from rdb$functions where rdb$module_name = 'ptbr_udf';
select tirar_acento('Ação') as works, mid('abcdef', 2, 65540) as mid_smallint from rdb$database;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
select count(*) as still_udf from rdb$functions where rdb$module_name = 'ptbr_udf';
