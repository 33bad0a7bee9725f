-- The guard's rule against the ways past its earlier readings, on a WIN1252
-- database under the default policy: a table with an expression or partial
-- index may carry there only built-in functions and its own columns, so
-- what another table, a view, a chain of routines or a name in quotes would
-- bring in is refused at the table, whatever it reaches; and two
-- transactions that change one table take turns.
set list on;
create table cliente (id integer not null primary key, nome varchar(60));
create table outra (id integer not null primary key, nome varchar(60), busca varchar(60));
create view limpa (id, busca) as select id, tirar_acento(nome) from outra;
create view sem_nada (id, nome) as select id, nome from outra;
-- A second declaration of the entry point, under a name in quotes that the
-- BLR holds in UTF8 and the database's charset writes otherwise.
create function "Remoção" (texto varchar(1024) character set win1252)
  returns varchar(1024) character set win1252
  external name 'ptbr_udr!tirar_acento' engine udr;
-- A domain named like its table.
create domain cliente2 varchar(60) check (value is null or tirar_acento(value) = value);
create table cliente2 (id integer not null primary key, nome cliente2);
-- A word a reading of routines' texts took for a UDR (no routine is read).
create table pedido (id integer not null primary key, statement_date date, nome varchar(60));
set term ^;
create function da_vista (i integer) returns varchar(60) as
begin
  return (select busca from limpa where id = :i);
end^
set term ;^
-- A chain of thirty routines, the last one calling ours.
set term ^;
execute block as
  declare i integer = 30;
begin
  execute statement 'create function elo_30 (t varchar(60)) returns varchar(60) as begin return tirar_acento(t); end';
  while (i > 1) do
  begin
    i = i - 1;
    execute statement 'create function elo_' || i || ' (t varchar(60)) returns varchar(60) as begin return elo_' ||
                      (i + 1) || '(t); end';
  end
end^
set term ;^
commit;

-- Refused: another table's column through a subquery; views through a
-- subquery, directly or in a computed column; a routine that selects from a
-- view; the quoted name, in an index, in a computed column beside an index
-- of built-ins, and as an indexed computed column's new expression; a
-- domain named like its table; the chain; a cast to a domain.
create index cliente_outra on cliente computed by ((select first 1 o.busca from outra o where o.id = cliente.id));
create index cliente_vista on cliente computed by ((select busca from limpa where limpa.id = cliente.id));
create index cliente_vista_crua on cliente computed by ((select nome from sem_nada where sem_nada.id = cliente.id));
alter table cliente add pela_vista computed by ((select busca from limpa where limpa.id = cliente.id));
create index cliente_upper on cliente computed by (upper(nome));
alter table cliente drop pela_vista;
create index cliente_upper on cliente computed by (upper(nome));
create index cliente_funcao on cliente computed by (da_vista(id));
create index cliente_aspas on cliente computed by ("Remoção"(nome));
alter table cliente add remocao computed by ("Remoção"(nome));
alter table cliente add maiusculo computed by (upper(nome));
create index cliente_maiusculo on cliente computed by (maiusculo);
alter table cliente alter maiusculo computed by ("Remoção"(nome));
create index cliente2_upper on cliente2 computed by (upper(nome));
create index cliente_elo on cliente computed by (elo_1(nome));
-- A cast to a domain checks its CHECK, which may call ours.
create index pedido_cast on pedido computed by (cast(nome as cliente2));
-- Passes: a column named like a statement, and a view changed to call ours
-- (no table with such an index may read one).
create index pedido_data on pedido computed by (extract(year from statement_date));
create or alter view sem_nada (id, nome) as select id, tirar_acento(nome) from outra;
alter table outra alter busca type varchar(60);
commit;
select trim(rdb$index_name) as indice from rdb$indices
 where rdb$relation_name in ('CLIENTE', 'CLIENTE2', 'PEDIDO') and rdb$index_name not starting with 'RDB$'
 order by 1;

-- What was made where no guard looked (the trigger off, as by a restore):
-- check_gc.sql names each by the same rule.
alter trigger ptbr_udr_gc_guard inactive;
create table vista (id integer not null primary key, nome varchar(60),
                    busca computed by ((select busca from limpa where limpa.id = vista.id)));
create index vista_upper on vista computed by (upper(nome));
create index vista_elo on vista computed by (elo_1(nome));
commit;
alter trigger ptbr_udr_gc_guard active;
commit;
input '@SQL_DIR@/check_gc.sql';

-- Forty tables given an index of built-ins in one transaction, then a call
-- of ours beside the first one's: refused, however many came before (on
-- Firebird 6, which shows none of those indexes until the commit, too).
set autoddl off;
commit;
set term ^;
execute block as
  declare i integer = 1;
begin
  while (i <= 40) do
  begin
    execute statement 'create table muitas_' || i || ' (id integer not null primary key, nome varchar(60))';
    execute statement 'create index muitas_' || i || '_upper on muitas_' || i || ' computed by (upper(nome))';
    i = i + 1;
  end
end^
set term ;^
alter table muitas_1 add busca computed by (tirar_acento(nome));
commit;
set autoddl on;
select count(*) as muitas_com_indice from rdb$indices where trim(rdb$index_name) similar to 'MUITAS!_[0-9]+!_UPPER' escape '!';

-- Two transactions that change one table: an index of built-ins made in
-- one, a computed column calling ours in another begun meanwhile (the
-- autonomous transaction, here in the same attachment), is refused in the
-- second, whichever comes first; the first then commits.
create table tabela (id integer not null primary key, nome varchar(60));
create table tabela2 (id integer not null primary key, nome varchar(60));
commit;
set autoddl off;
commit;
set transaction no wait;
create index tabela_upper on tabela computed by (upper(nome));
set term ^;
execute block as
begin
  in autonomous transaction do
    execute statement 'alter table tabela add busca computed by (tirar_acento(nome))';
end^
set term ;^
commit;
set transaction no wait;
alter table tabela2 add limpo computed by (trim_all(nome));
set term ^;
execute block as
begin
  in autonomous transaction do
    execute statement 'create index tabela2_lower on tabela2 computed by (lower(nome))';
end^
set term ;^
rollback;
-- A domain's CHECK changed in one, an index on a table of that domain in the
-- other.
create domain livre varchar(60);
create table de_livre (id integer not null primary key, nome livre);
commit;
set transaction no wait;
alter domain livre add check (value = str(value));
set term ^;
execute block as
begin
  in autonomous transaction do
    execute statement 'create index de_livre_upper on de_livre computed by (upper(nome))';
end^
set term ;^
rollback;
-- A transaction begun before another changed the table, and committed it,
-- is refused too: what it reads of the table is older than that change.
set transaction snapshot no wait;
set term ^;
execute block as
begin
  in autonomous transaction do
    execute statement 'alter table de_livre add busca computed by (tirar_acento(nome))';
end^
set term ;^
create index de_livre_upper on de_livre computed by (upper(nome));
rollback;
set autoddl on;
select trim(rdb$relation_name) || '.' || trim(rdb$index_name) as indice from rdb$indices
 where rdb$relation_name in ('TABELA', 'TABELA2', 'DE_LIVRE') and rdb$index_name not starting with 'RDB$'
 order by 1;
select trim(rdb$relation_name) || '.' || trim(rdb$field_name) as coluna from rdb$relation_fields
 where rdb$relation_name in ('TABELA', 'TABELA2', 'DE_LIVRE') order by 1;
