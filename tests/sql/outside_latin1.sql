-- On a UTF8 database, a character that ISO 8859-1 lacks never reaches the
-- module: the engine refuses it with its own error, and the attachment goes on.
set list on;

create table nome (id integer not null primary key, texto varchar(40));
commit;
insert into nome values (1, 'Łódź');
insert into nome values (2, 'São Paulo');
insert into nome values (3, 'Preço: 10 €');
commit;

select id, tirar_acento(texto) as sem_acento from nome where id = 1;
select id, tirar_acento(texto) as sem_acento from nome where id = 2;
select trim_all('“aspas”') as aspas from rdb$database;
select id, str(texto) as copia from nome where id = 3;
select lower_case('日本') as cjk from rdb$database;
-- Latin-1 letters outside the accent table come back unchanged (C locale).
select tirar_acento('ÿ ß Ð Þ ü') as latin1 from rdb$database;
