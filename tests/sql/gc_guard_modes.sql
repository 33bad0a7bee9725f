-- The guard reads the server mode as well as the policy: an index over a
-- UDR is refused in a SuperServer (Super or ThreadedDedicated) under the
-- default policy, and passes in SuperClassic (ThreadedShared), where no
-- attachment of the garbage collector's own computes keys.
set list on;
create table pedido (id integer not null primary key, nome varchar(60));
create index pedido_busca on pedido computed by (cast(tirar_acento(nome) as varchar(60)));
commit;
select trim(rdb$index_name) as indice from rdb$indices
 where rdb$relation_name = 'PEDIDO' and rdb$index_name not starting with 'RDB$';
