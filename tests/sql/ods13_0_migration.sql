-- A file that Firebird 4 made (ODS 13.0), opened as it is by Firebird 5,
-- published for replication: it has no RDB$INDICES.RDB$CONDITION_BLR
-- (partial indexes), whatever the engine's version. The UDF edition moved to
-- the UDR edition (refused first, under the default GCPolicy, for the
-- expression index it names) and back, the checks of a replica pair and of
-- the garbage collector between; DDL after each step. None may fail on the
-- column this file lacks.
set list on;
input '@TEST_DIR@/ods_of_file.sql';
alter database enable publication;
create table cliente (id integer not null primary key, nome varchar(60),
                      busca computed by (tirar_acento(nome)));
create index cliente_busca on cliente computed by (cast(tirar_acento(nome) as varchar(60)));
create view cliente_limpo as select id, trim_all(nome) as nome from cliente;
commit;
insert into cliente (id, nome) values (1, '  São   Paulo ');
commit;
input '@SQL_DIR@/check_replica.sql';
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
set list on;
drop index cliente_busca;
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
create table depois_da_migracao (id integer, nome varchar(60));
create index depois_da_migracao_upper on depois_da_migracao computed by (upper(nome));
create table depois_da_migracao_busca (id integer, nome varchar(60), busca computed by (tirar_acento(nome)));
commit;
select c.busca, l.nome from cliente c join cliente_limpo l on l.id = c.id;
input '@SQL_DIR@/check_replica.sql';
input '@SQL_DIR@/check_gc.sql';
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
set bail off;
create table depois_da_volta (id integer, nome varchar(60), busca computed by (tirar_acento(nome)));
create index depois_da_volta_busca on depois_da_volta computed by (cast(tirar_acento(nome) as varchar(60)));
commit;
select c.busca, l.nome from cliente c join cliente_limpo l on l.id = c.id;
select trim(rdb$relation_name) as made_after from rdb$relations
 where rdb$relation_name starting with 'DEPOIS_' order by 1;
