-- Partial indexes (Firebird 5 and later): the garbage collector computes
-- their condition too, so the guard counts it as it counts an expression.
set list on;
create table pedido (id integer not null primary key, nome varchar(60));
set term ^;
create procedure nome (t varchar(60)) returns (r varchar(60)) as
begin
  r = tirar_acento(t);
  suspend;
end^
set term ;^
commit;
create index pedido_parcial on pedido (nome) where tirar_acento(nome) starting with 'J';
create index pedido_parcial_linha on pedido (nome) where tirar_acento
(nome) starting with 'J';
create index pedido_expressao_parcial on pedido computed by (upper(nome)) where str(nome) > '';
-- These pass: built-ins only, a literal, a column named like a procedure.
create index pedido_parcial_upper on pedido (nome) where upper(nome) starting with 'J';
create index pedido_parcial_literal on pedido (nome) where nome <> 'tirar_acento(nome)';
create index pedido_parcial_nome on pedido (id) where nome is not null;
commit;
select trim(rdb$index_name) as indice from rdb$indices
 where rdb$relation_name = 'PEDIDO' and rdb$index_name not starting with 'RDB$'
 order by 1;
drop table pedido;
drop procedure nome;
commit;
-- In one transaction, after another statement: the same reading.
set autoddl off;
create table pedido2 (id integer not null primary key, nome varchar(60));
create index pedido2_parcial on pedido2 (nome) where tirar_acento(nome) starting with 'J';
create index pedido2_parcial_upper on pedido2 (nome) where upper(nome) starting with 'J';
commit;
set autoddl on;
select trim(rdb$index_name) as indice from rdb$indices
 where rdb$relation_name = 'PEDIDO2' and rdb$index_name not starting with 'RDB$'
 order by 1;
drop table pedido2;
commit;
