-- UTF8 declarations on a UTF8 database: characters that ISO 8859-1 lacks
-- reach the functions and pass through unchanged, with no transliteration
-- error; the Portuguese letters fold as through ISO8859_1, and mid counts
-- characters. The bulk UPDATE a DBA runs goes over every row.
set list on;
create table cliente (id integer not null primary key, nome varchar(60), nome_busca varchar(60));
commit;
insert into cliente (id, nome) values (1, 'Preço: 10 €');
insert into cliente (id, nome) values (2, '“Conceição” — Gonçalves');
insert into cliente (id, nome) values (3, 'Łódź  e   São Paulo');
insert into cliente (id, nome) values (4, '日本 Ação');
insert into cliente (id, nome) values (5, 'Café ☕ 😀 fim');
insert into cliente (id, nome) values (6, 'Müller');
insert into cliente (id, nome) values (7, null);
commit;

update cliente set nome_busca = tirar_acento(nome);
commit;
select id, nome_busca from cliente order by id;
select id, '[' || trim_all(nome) || ']' as limpo, lower_case(nome) as minusculo,
       char_length(str(nome)) as caracteres
  from cliente order by id;
-- Positions are characters: the euro sign is one, the emoji too.
select mid(nome, 8, 11) as preco from cliente where id = 1;
select mid(nome, 6, 7) as simbolos, mid(nome, 8, 99) as resto from cliente where id = 5;
select mid(nome, 1, 2) as cjk from cliente where id = 4;
select count(*) as rows_changed from cliente where nome_busca is distinct from nome;
