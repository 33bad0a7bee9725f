-- The UDR edition's guard. Under a garbage collector policy that crashes the
-- engine when it computes an index key through a UDR (GCPolicy combined, the
-- default, or background: Firebird issue 6843), every DDL statement that would
-- leave such an index is refused and undone, however the call is written and
-- however deep it is; under GCPolicy = cooperative the same statements pass
-- (gc_guard.cooperative.out). What reaches no UDR always passes, and so does
-- DDL that adds no such index, even beside one that is already there.
set list on;
create table cliente (id integer not null primary key, nome varchar(60),
                      busca computed by (tirar_acento(nome)));
create domain nome_limpo varchar(60) check (value is null or value = trim_all(value));
create table fornecedor (id integer not null primary key, nome nome_limpo);
create table pedido (id integer not null primary key, nome varchar(60));
create table vizinho (id integer not null primary key, nome varchar(60),
                      limpo computed by ((select first 1 c.busca from cliente c where c.id = vizinho.id)));
create table muitos (id integer not null primary key, nome varchar(60));
-- The same entry point under another name.
create function sem_acento (texto varchar(1024) character set iso8859_1)
  returns varchar(1024) character set iso8859_1
  external name 'ptbr_udr!tirar_acento' engine udr;
set term ^;
create function busca (t varchar(60)) returns varchar(60) as
begin
  return tirar_acento(t);
end^
create function busca_funda (t varchar(60)) returns varchar(60) as
begin
  return busca(t);
end^
create function "Busca" (t varchar(60)) returns varchar(60) as
begin
  return tirar_acento(t);
end^
create function por_texto (t varchar(60)) returns varchar(60) as
  declare r varchar(60);
begin
  execute statement ('select cast(lower_case(?) as varchar(60)) from rdb$database') (t) into r;
  return r;
end^
create function por_dominio (t nome_limpo) returns varchar(60) as
begin
  return t;
end^
create function por_variavel (t varchar(60)) returns varchar(60) as
  declare v nome_limpo;
begin
  v = t;
  return v;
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
-- Names of ours used for what is not ours.
create package util as
begin
  function str (t varchar(60)) returns varchar(60);
end^
create package body util as
begin
  function str (t varchar(60)) returns varchar(60) as
  begin
    return upper(t);
  end
end^
create function "mid" (t varchar(60)) returns varchar(60) as
begin
  return upper(t);
end^
create function "f[1]" (t varchar(60)) returns varchar(60) as
begin
  return upper(t);
end^
create procedure nome (t varchar(60)) returns (r varchar(60)) as
begin
  r = tirar_acento(t);
  suspend;
end^
create function comum (t varchar(60)) returns varchar(60) as
begin
  return upper(t);
end^
create function outra (t varchar(60)) returns varchar(60) as
begin
  return upper(t);
end^
create function simples (t varchar(60)) returns varchar(60) as
begin
  return upper(t);
end^
set term ;^
commit;

-- Each of these would have the garbage collector call a UDR.
create index pedido_direto on pedido computed by (cast(tirar_acento(nome) as varchar(60)));
create index pedido_linha on pedido computed by (cast(tirar_acento
(nome) as varchar(60)));
create index pedido_tab on pedido computed by (cast(tirar_acento	(nome) as varchar(60)));
create index pedido_nota on pedido computed by (cast(tirar_acento /* ( */ (nome) as varchar(60)));
create index pedido_busca on pedido computed by (busca(nome));
create index pedido_funda on pedido computed by (busca_funda(nome));
create index pedido_maiuscula on pedido computed by ("Busca"(nome));
create index pedido_sem_acento on pedido computed by (sem_acento(nome));
create index pedido_texto on pedido computed by (por_texto(nome));
create index pedido_dominio on pedido computed by (por_dominio(nome));
create index pedido_variavel on pedido computed by (por_variavel(nome));
create index pedido_pacote on pedido computed by (pacote.chave(nome));
-- Built-ins only, on a table with a computed column or a domain CHECK that
-- calls one, here or in another table a subquery reads.
create index cliente_upper on cliente computed by (upper(nome));
create index fornecedor_upper on fornecedor computed by (upper(nome));
create index vizinho_upper on vizinho computed by (upper(nome));

-- These pass: built-ins, a literal, a plain index.
create index pedido_upper on pedido computed by (upper(nome));
create index pedido_literal on pedido computed by (nome || 'str(' || 'TIRAR_ACENTO');
create index pedido_substring on pedido computed by (substring(nome from 1 for 3));
create index cliente_nome on cliente (nome);
-- A routine of the database is refused whatever it calls (these call no
-- UDR, under names like ours): what it calls can change in another
-- transaction, and a view it reads records none of its calls.
create index pedido_comum on pedido computed by (comum(nome));
create index pedido_util on pedido computed by (util.str(nome));
create index pedido_mid on pedido computed by ("mid"(nome));
create index pedido_colchete on pedido computed by ("f[1]"(nome));

-- Changes that would bring a UDR to a table with an expression index; a
-- routine's change is not one (no such table may call a routine).
alter table pedido add nome_str computed by (str
(nome));
set term ^;
alter function comum (t varchar(60)) returns varchar(60) as
begin
  return mid
  (t, 1, 3);
end^
set term ;^
alter domain nome_limpo drop constraint;
create domain nome_curto varchar(60) check (value = mid
(value, 1, 60));
alter table pedido add apelido nome_curto;
create domain nome_livre varchar(60);
alter table pedido add livre nome_livre;
alter domain nome_livre add check (value = str(value));

-- A new function and an index over it in one transaction, before the engine
-- has recorded what the function calls; a function made to call ours, then
-- one an index uses made to call it. (isql ran the statements above in a
-- transaction of their own: the one it keeps for the rest, begun before
-- them, is ended first, or the guard would refuse it as older than a change
-- to the tables it touches.)
set autoddl off;
commit;
set term ^;
create function nova (t varchar(60)) returns varchar(60) as
begin
  return trim_all(t);
end^
set term ;^
create index pedido_nova on pedido computed by (nova(nome));
commit;
set term ^;
alter function outra (t varchar(60)) returns varchar(60) as
begin
  return tirar_acento(t);
end^
alter function comum (t varchar(60)) returns varchar(60) as
begin
  return outra(t);
end^
set term ;^
commit;
-- An index over a function, then the function made to call ours, in one
-- transaction.
create index pedido_depois on pedido computed by (simples(nome));
set term ^;
alter function simples (t varchar(60)) returns varchar(60) as
begin
  return tirar_acento(t);
end^
set term ;^
commit;
set autoddl on;

select trim(rdb$relation_name) || '.' || trim(rdb$index_name) as indice
  from rdb$indices
 where rdb$relation_name in ('CLIENTE', 'FORNECEDOR', 'PEDIDO', 'VIZINHO')
   and rdb$index_name not starting with 'RDB$'
 order by 1;
select trim(f.rdb$field_name) as coluna
  from rdb$relation_fields f
 where f.rdb$relation_name = 'PEDIDO' order by f.rdb$field_position;

-- An index the guard did not see (made while it was off, as under the
-- cooperative policy or by a restore) blocks nothing that adds no risk.
alter trigger ptbr_udr_gc_guard inactive;
create index muitos_busca on muitos computed by (busca(nome));
commit;
-- The read-only check names it, with the policy.
input '@SQL_DIR@/check_gc.sql';
set term ^;
execute block as
  declare i integer = 1;
begin
  while (i <= 160) do
  begin
    execute statement 'create index muitos_' || i || ' on muitos computed by (outra(nome || ''' || i || '''))';
    i = i + 1;
  end
end^
set term ;^
commit;
alter trigger ptbr_udr_gc_guard active;
commit;
create table nova_tabela (id integer);
alter table muitos add ativo smallint;
create sequence nova_sequencia;
create role novo_papel;
create index muitos_nome on muitos (nome);
set statistics index muitos_busca;
alter index muitos_busca inactive;
-- Made active again, it is refused.
alter index muitos_busca active;
set term ^;
create function mais_uma (t varchar(60)) returns varchar(60) as
begin
  return upper(t);
end^
set term ;^
-- A change to a routine such indexes use puts no proved table at risk.
set term ^;
alter function outra (t varchar(60)) returns varchar(60) as
begin
  return lower_case(t);
end^
set term ;^
select count(*) as indices_muitos from rdb$indices where rdb$relation_name = 'MUITOS';

-- A user who may run DDL is judged as SYSDBA is: the guard reads the policy
-- with its owner's rights (Firebird 4 and later), and any user may raise
-- its exception.
grant create table to user joana;
commit;
-- new attachment as JOANA
set list on;
create table de_joana (id integer not null primary key, nome varchar(60));
create index de_joana_upper on de_joana computed by (upper(nome));
create index de_joana_busca on de_joana computed by (tirar_acento(nome));
commit;
select trim(rdb$index_name) as indice from rdb$indices where rdb$relation_name = 'DE_JOANA'
 order by 1;
drop table de_joana;
commit;
-- new attachment
set list on;

-- Dropping is never refused; the uninstall takes the guard away with the
-- functions.
drop index pedido_upper;
commit;
drop table muitos;
drop table pedido;
drop table vizinho;
drop table cliente;
drop table fornecedor;
drop table nova_tabela;
drop sequence nova_sequencia;
drop role novo_papel;
drop package pacote;
drop package util;
drop procedure nome;
drop function busca_funda;
drop function busca;
drop function "Busca";
drop function "mid";
drop function "f[1]";
drop function por_texto;
drop function por_dominio;
drop function por_variavel;
drop function comum;
drop function outra;
drop function nova;
drop function mais_uma;
drop function simples;
drop function sem_acento;
drop domain nome_limpo;
drop domain nome_curto;
drop domain nome_livre;
commit;
input '@SQL_DIR@/uninstall.sql';
select count(*) as ptbr_objects from rdb$triggers
 where rdb$trigger_name starting with 'PTBR';
select count(*) as ptbr_objects from rdb$exceptions
 where rdb$exception_name starting with 'PTBR';
