-- A published database (replication, Firebird 4 and later) under GCPolicy =
-- cooperative: its own server's garbage collector is safe, its replicas'
-- servers apply its UPDATEs under policies nothing here shows. Until the DBA
-- records that each replica passed check_replica.sql (the sequence
-- PTBR_UDF_REPLICAS_READY), the migration refuses to switch the functions
-- an expression index needs, and, once migrated, the guard refuses a new
-- index over a UDR; check_gc.sql says why. With the record both go ahead,
-- and dropping it brings the refusal back. check_replica.sql names, by the
-- guard's rule, what its garbage collector computes and cannot be proved
-- free of a UDR (no FIX: this server's policy is safe for it).
set list on;
alter database enable publication;
alter database include all to publication;
create table cliente (id integer not null primary key, nome varchar(60));
create index cliente_busca on cliente
  computed by (cast(tirar_acento(nome) as varchar(60) character set iso8859_1));
commit;
insert into cliente (id, nome) values (1, 'São Paulo');
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
set list on;
select count(*) as udf_edition_kept from rdb$functions where rdb$module_name = 'ptbr_udf';
create sequence ptbr_udf_replicas_ready;
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
set list on;
set bail off;
create table pedido (id integer not null primary key, nome varchar(60));
commit;
drop sequence ptbr_udf_replicas_ready;
commit;
-- Refused: nothing records the replicas' policy.
create index pedido_busca on pedido
  computed by (cast(tirar_acento(nome) as varchar(60) character set iso8859_1));
commit;
-- Built-ins only: passes.
create index pedido_upper on pedido computed by (upper(nome));
commit;
input '@SQL_DIR@/check_gc.sql';
create sequence ptbr_udf_replicas_ready;
commit;
create index pedido_busca on pedido
  computed by (cast(tirar_acento(nome) as varchar(60) character set iso8859_1));
commit;
input '@SQL_DIR@/check_gc.sql';
select trim(rdb$index_name) as index_made from rdb$indices
 where rdb$relation_name in ('CLIENTE', 'PEDIDO') and rdb$expression_blr is not null order by 1;
select c.id from cliente c
 where cast(tirar_acento(c.nome) as varchar(60) character set iso8859_1) = 'SAO PAULO';
input '@SQL_DIR@/check_replica.sql';
