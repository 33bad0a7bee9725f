-- A database as an application keeps it on the older server: the functions
-- in a computed column and a view, with data (the expression index is
-- upgrade_index.sql).
create table cliente (
  id integer not null primary key,
  nome varchar(60),
  nome_busca computed by (tirar_acento(nome)));
create view cliente_limpo (id, nome) as select id, cast(trim_all(nome) as varchar(60)) from cliente;
commit;
insert into cliente values (1, 'JOÃO');
insert into cliente values (2, '  Conceição   Gonçalves ');
insert into cliente values (3, 'Joana');
commit;
