-- A file that Firebird 4 made (ODS 13.0), opened as it is by Firebird 5: it
-- has no RDB$INDICES.RDB$CONDITION_BLR (partial indexes), whatever the
-- engine's version. The UDR edition installed here, then the statements a
-- DBA runs: tables made, an expression index the guard lets through and one
-- it refuses (under the default GCPolicy; ods13_0_udr.cooperative.out under
-- the cooperative one), the check of the garbage collector's risks, and the
-- uninstall. None may fail on the column this file lacks.
set list on;
input '@TEST_DIR@/ods_of_file.sql';
create table cliente (id integer not null primary key, nome varchar(60));
commit;
-- Built-ins only: passes under any policy.
create index cliente_nome_upper on cliente computed by (upper(nome));
commit;
-- A UDR in the key.
create index cliente_nome_busca on cliente computed by (tirar_acento(nome));
commit;
-- A table with a computed column that calls a UDR and no index: passes.
create table fornecedor (id integer not null primary key, nome varchar(60),
                         busca computed by (tirar_acento(nome)));
commit;
insert into cliente (id, nome) values (1, 'São Paulo');
insert into fornecedor (id, nome) values (1, 'Açaí Ltda');
update cliente set nome = 'João Pessoa' where id = 1;
commit;
select c.nome, tirar_acento(c.nome) as busca, f.busca as fornecedor
  from cliente c join fornecedor f on f.id = c.id;
select trim(rdb$index_name) as index_made from rdb$indices
 where rdb$relation_name = 'CLIENTE' and rdb$expression_blr is not null order by 1;
input '@SQL_DIR@/check_gc.sql';
-- The uninstall refuses while the functions are used, then goes.
input '@SQL_DIR@/uninstall.sql';
-- new attachment
set list on;
drop table fornecedor;
set term ^;
execute block as
begin
  if (exists(select 1 from rdb$indices where rdb$index_name = 'CLIENTE_NOME_BUSCA')) then
    execute statement 'drop index cliente_nome_busca';
end^
set term ;^
commit;
input '@SQL_DIR@/uninstall.sql';
set bail off;
-- DDL goes on with nothing of ptbr_udf left.
create table depois (id integer, nome varchar(60));
create index depois_nome_upper on depois computed by (upper(nome));
commit;
select (select count(*) from rdb$functions where rdb$function_name in ('TIRAR_ACENTO', 'STR')) as functions,
       (select count(*) from rdb$triggers where rdb$trigger_name = 'PTBR_UDR_GC_GUARD') as guard,
       (select count(*) from rdb$packages where rdb$package_name = 'PTBR_UDF') as package,
       (select count(*) from rdb$relations where rdb$relation_name = 'DEPOIS') as made_after
  from rdb$database;
