-- A database as an application keeps it on the older server: the functions
-- in a computed column, a view and a procedure, with data (the expression index is
-- upgrade_index.sql).
create table cliente (
  id integer not null primary key,
  nome varchar(60),
  nome_busca computed by (tirar_acento(nome)));
create view cliente_limpo (id, nome) as select id, cast(trim_all(nome) as varchar(60)) from cliente;
set term ^;
create procedure cliente_inicio returns (id integer, inicio varchar(10), centavos double precision) as
begin
  for select id, cast(mid(nome, 1, 4) as varchar(10)), formatar_valor(id + 0.239, 100)
        from cliente order by id into id, inicio, centavos do
    suspend;
end^
set term ;^
commit;
insert into cliente values (1, 'JOÃO');
insert into cliente values (2, '  Conceição   Gonçalves ');
insert into cliente values (3, 'Joana');
commit;
