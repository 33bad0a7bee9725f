-- Firebird 6's schemas: a table's and an index's name may stand in two
-- schemas. The guard errs toward refusing, never fails otherwise: what two
-- tables of one name carry counts for both.
set list on;
create schema outro;
create table pedido (id integer not null primary key, nome varchar(60));
create table outro.pedido (id integer not null primary key, nome varchar(60));
create table outro.limpo (id integer not null primary key, nome varchar(60),
                          busca computed by (public.tirar_acento(nome)));
commit;
-- Pass: an index name used in both schemas, over built-ins.
create index pedido_upper on pedido computed by (upper(nome));
create index outro.pedido_upper on outro.pedido computed by (upper(nome));
-- Refused: a call of ours in either schema's index or table (from the schema
-- OUTRO, named with PUBLIC, which the search path lacks there).
create index outro.pedido_busca on outro.pedido computed by (public.tirar_acento(nome));
alter table outro.pedido add busca computed by (public.str(nome));
create index outro.limpo_upper on outro.limpo computed by (upper(nome));
commit;
select trim(rdb$schema_name) || '.' || trim(rdb$index_name) as indice from rdb$indices
 where rdb$relation_name in ('PEDIDO', 'LIMPO') and rdb$index_name not starting with 'RDB$'
 order by 1;
input '@SQL_DIR@/check_gc.sql';
