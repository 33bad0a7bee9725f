-- The UDR edition's guard. Under a garbage collector policy that crashes the
-- engine when it computes an index key through a UDR (GCPolicy combined, the
-- default, or background: Firebird issue 6843), every DDL statement that would
-- leave such an index is refused and undone, however deep the call; under
-- GCPolicy = cooperative the same statements pass (gc_guard.cooperative.out).
set list on;
create table cliente (id integer not null primary key, nome varchar(60),
                      busca computed by (tirar_acento(nome)));
create domain nome_limpo varchar(60) check (value is null or value = trim_all(value));
create table fornecedor (id integer not null primary key, nome nome_limpo);
create table pedido (id integer not null primary key, nome varchar(60));
set term ^;
create function busca (t varchar(60)) returns varchar(60) as
begin
  return tirar_acento(t);
end^
create function busca_funda (t varchar(60)) returns varchar(60) as
begin
  return busca(t);
end^
create package pacote as
begin
  function chave (t varchar(60)) returns varchar(60);
end^
create package body pacote as
begin
  function chave (t varchar(60)) returns varchar(60) as
  begin
    return lower_case(t);
  end
end^
create function comum (t varchar(60)) returns varchar(60) as
begin
  return upper(t);
end^
set term ;^
commit;

-- Each of these would have the garbage collector call a function.
create index pedido_direto on pedido computed by (cast(tirar_acento(nome) as varchar(60)));
create index pedido_busca on pedido computed by (busca(nome));
create index pedido_funda on pedido computed by (busca_funda(nome));
create index pedido_pacote on pedido computed by (pacote.chave(nome));
-- Built-ins only, on a table with a computed column or a domain CHECK that
-- calls one.
create index cliente_upper on cliente computed by (upper(nome));
create index fornecedor_upper on fornecedor computed by (upper(nome));

-- These pass: built-ins, a function that calls none of ours, a plain index.
create index pedido_upper on pedido computed by (upper(nome));
create index pedido_comum on pedido computed by (comum(nome));
create index pedido_substring on pedido computed by (substring(nome from 1 for 3));
create index cliente_nome on cliente (nome);

-- A change that would bring a function to an index already there.
alter table pedido add nome_str computed by (str(nome));
set term ^;
alter function comum (t varchar(60)) returns varchar(60) as
begin
  return mid(t, 1, 3);
end^
set term ;^
alter domain nome_limpo drop constraint;
create domain nome_curto varchar(60) check (value = mid(value, 1, 60));
alter table pedido add apelido nome_curto;

-- A new function and an index over it in one transaction, before the engine
-- has recorded what the function calls.
set autoddl off;
set term ^;
create function nova (t varchar(60)) returns varchar(60) as
begin
  return trim_all(t);
end^
set term ;^
create index pedido_nova on pedido computed by (nova(nome));
commit;
set autoddl on;

select trim(rdb$relation_name) || '.' || trim(rdb$index_name) as indice
  from rdb$indices
 where rdb$relation_name in ('CLIENTE', 'FORNECEDOR', 'PEDIDO')
   and rdb$index_name not starting with 'RDB$'
 order by 1;
select trim(f.rdb$field_name) as coluna
  from rdb$relation_fields f
 where f.rdb$relation_name = 'PEDIDO' order by f.rdb$field_position;

-- Dropping is never refused; the uninstall takes the guard away with the
-- functions.
drop index pedido_upper;
commit;
drop index pedido_comum;
drop table pedido;
drop table cliente;
drop table fornecedor;
drop domain nome_limpo;
drop domain nome_curto;
drop package pacote;
drop function busca_funda;
drop function busca;
drop function comum;
drop function nova;
commit;
input '@SQL_DIR@/uninstall.sql';
select count(*) as ptbr_objects from rdb$triggers
 where rdb$trigger_name starting with 'PTBR';
select count(*) as ptbr_objects from rdb$exceptions
 where rdb$exception_name starting with 'PTBR';
