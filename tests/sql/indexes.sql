-- The functions where users put them: a view, a computed column and an
-- expression index that finds 'JOÃO' when searched as 'JOAO'. A text result
-- is declared 32 767 bytes long, more than an index key (a quarter of a page)
-- or a row of several such columns (64 KiB) may hold: there the result is cast
-- to the length of the column it comes from. The cast names the result's
-- charset: without it, a WIN1252 or ISO8859_1 database attached in UTF8 does
-- not match the query's expression to the index's.
set list on;

create table cliente (
  id integer not null primary key,
  nome varchar(60),
  valor double precision,
  nome_busca computed by (tirar_acento(nome)),
  valor_centavos computed by (formatar_valor(valor, 100)));
commit;

create index cliente_nome_busca on cliente
  computed by (cast(tirar_acento(nome) as varchar(60) character set iso8859_1));
commit;

create view cliente_limpo (id, nome, nome_minusculo, inicio) as
  select id, cast(trim_all(nome) as varchar(60)),
         cast(lower_case(trim_all(nome)) as varchar(60)), mid(trim_all(nome), 1, 4)
    from cliente;
commit;

insert into cliente values (1, 'JOÃO', 10.999);
insert into cliente values (2, '  João   Gonçalves ', 0.015);
insert into cliente values (3, 'Joana', -3.14159);
insert into cliente values (4, null, null);
commit;

set plan on;
select id, nome from cliente where cast(tirar_acento(nome) as varchar(60) character set iso8859_1) = 'JOAO';
select id, nome from cliente where cast(tirar_acento(nome) as varchar(60) character set iso8859_1) starting with 'JOA' order by id;
set plan off;

select id, nome_busca, valor_centavos from cliente order by id;
select id, '[' || nome || ']' as nome, nome_minusculo, inicio from cliente_limpo order by id;

-- The index follows updates.
update cliente set nome = 'Conceição' where id = 3;
commit;
set plan on;
select id, nome from cliente where cast(tirar_acento(nome) as varchar(60) character set iso8859_1) = 'CONCEICAO';
