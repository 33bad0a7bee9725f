-- Every function on values from a table and on literals, with NULL and empty
-- texts. The same output is expected on ISO8859_1, WIN1252 and UTF8 databases.
set list on;

create table pessoa (
  id integer not null primary key,
  nome varchar(60),
  endereco varchar(80));
commit;
insert into pessoa values (1, 'São Paulo', '  Rua   das  Flores  ');
insert into pessoa values (2, 'JOÃO da Silva', 'Av. Brasil,  123');
insert into pessoa values (3, 'Ação e reação à vista', 'Praça   da Sé');
insert into pessoa values (4, null, null);
insert into pessoa values (5, '', '     ');
insert into pessoa values (6, 'Müller Ñandú è', 'a' || ascii_char(9) || '  b');
commit;

-- Brackets show the ends; a NULL anywhere makes the whole line <null>.
select id, '[' || str(nome) || ']' as str_nome,
       '[' || tirar_acento(nome) || ']' as sem_acento,
       '[' || trim_all(endereco) || ']' as endereco_limpo,
       '[' || mid(nome, 2, 4) || ']' as mid_2_4,
       '[' || lower_case(nome) || ']' as minusculas
  from pessoa order by id;

select '[' || str(null) || ']' as str_null,
       '[' || str('') || ']' as str_empty,
       '[' || str('  São ') || ']' as str_spaces,
       tirar_acento(null) as tirar_null,
       '[' || tirar_acento('') || ']' as tirar_empty,
       tirar_acento('ÇÃO ção àÀ 123, ok!') as tirar_literal,
       trim_all(null) as trim_null,
       '[' || trim_all('   ') || ']' as trim_spaces,
       '[' || trim_all(' a ') || ']' as trim_a,
       lower_case(null) as lower_null,
       lower_case('ÁGUA Boa, ABC xyz 123') as lower_literal
  from rdb$database;

-- mid: positions from literals, expressions and NULL (which arrives as 0).
select mid('abcdef', 2, 4) as m1,
       mid('abcdef', 3, 3) as m2,
       mid('abcdef', 1, 6) as m3,
       mid('abcdef', 0, 3) as m4,
       mid('abcdef', -1, 2) as m5,
       mid('abcdef', 4, 2) as m6,
       mid(null, 0, 0) as m7,
       mid('abcdef', null, 3) as m8,
       '[' || mid('abcdef', 5, 32767) || ']' as m9,
       '[' || mid('abcdef', 7, 9) || ']' as m10,
       '[' || mid('', 1, 1) || ']' as m11,
       mid('São Paulo', 1 + 1, char_length('São')) as m12
  from rdb$database;

create table valor (id integer not null primary key, x double precision, fator integer);
commit;
insert into valor values (1, 1.239, 100);
insert into valor values (2, -1.239, 100);
insert into valor values (3, 1.15, 100);
insert into valor values (4, 123.456, 10);
insert into valor values (5, 2.5, 1);
insert into valor values (6, 1.239, -100);
insert into valor values (7, 0, 0);
insert into valor values (8, 1e10, 100);
insert into valor values (9, null, 100);
commit;

select id, x, val(x) as v, formatar_valor(x, fator) as f, x as x_after
  from valor order by id;

select val(3.5) as v1, val(-0e0) as v2, val(-2.75) as v3, val(null) as v4,
       formatar_valor(19.99, 100) as f1, formatar_valor(0.29, 100) as f2,
       formatar_valor(4.35, 100) as f3, formatar_valor(-2.5, 1) as f4
  from rdb$database;
