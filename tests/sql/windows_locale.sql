-- A Windows server's locale and an expression index: the keys are written by
-- a process in the C locale, then the rows are sought through the index, and
-- the keys computed again, by processes whose Windows locale is Brazilian
-- Portuguese (cp1252) and then Turkish (cp1254), where a toupper that
-- followed the locale would turn ü into Ü and i into İ (or Ý). The DLLs' toupper
-- keeps the C locale in every one: the same keys, the same rows found.
set list on;
create table pessoa (
  id integer not null primary key,
  nome varchar(40) character set iso8859_1,
  chave varchar(40) character set iso8859_1);
create index pessoa_busca on pessoa
  computed by (cast(tirar_acento(nome) as varchar(40) character set iso8859_1));
commit;
insert into pessoa (id, nome) values (1, 'Müller');
insert into pessoa (id, nome) values (2, 'índio Inácio');
insert into pessoa (id, nome) values (3, 'Hélène è');
insert into pessoa (id, nome) values (4, 'São João');
update pessoa set chave = tirar_acento(nome);
commit;
select id, chave from pessoa order by id;

-- new attachment in locale pt_BR.ISO-8859-1
set list on;
set plan on;
select id from pessoa where cast(tirar_acento(nome) as varchar(40) character set iso8859_1) = 'MüLLER';
set plan off;
select count(*) as chaves_iguais from pessoa where chave = tirar_acento(nome);
select id from pessoa where cast(tirar_acento(nome) as varchar(40) character set iso8859_1) = tirar_acento('Müller');

-- new attachment in locale tr_TR.ISO-8859-9
set list on;
set plan on;
select id from pessoa where cast(tirar_acento(nome) as varchar(40) character set iso8859_1) = 'INDIO INACIO';
set plan off;
select count(*) as chaves_iguais from pessoa where chave = tirar_acento(nome);
select id, tirar_acento(nome) as agora from pessoa order by id;
