-- Every function on values from a table and on literals, with NULL and empty
-- texts. The same output is expected on ISO8859_1, WIN1252 and UTF8 databases.
-- Each text result is cast to the length it needs: Firebird 2.5 refuses a
-- row or a concatenation of uncast CSTRING(32767) results ("block size
-- exceeds implementation restriction", "Concatenation overflow").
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
select id, '[' || cast(str(nome) as varchar(60)) || ']' as str_nome,
       '[' || cast(tirar_acento(nome) as varchar(60)) || ']' as sem_acento,
       '[' || cast(trim_all(endereco) as varchar(60)) || ']' as endereco_limpo,
       '[' || cast(mid(nome, 2, 4) as varchar(60)) || ']' as mid_2_4,
       '[' || cast(lower_case(nome) as varchar(60)) || ']' as minusculas
  from pessoa order by id;

select '[' || cast(str(null) as varchar(60)) || ']' as str_null,
       '[' || cast(str('') as varchar(60)) || ']' as str_empty,
       '[' || cast(str('  São ') as varchar(60)) || ']' as str_spaces,
       cast(tirar_acento(null) as varchar(60)) as tirar_null,
       '[' || cast(tirar_acento('') as varchar(60)) || ']' as tirar_empty,
       cast(tirar_acento('ÇÃO ção àÀ 123, ok!') as varchar(60)) as tirar_literal,
       cast(trim_all(null) as varchar(60)) as trim_null,
       '[' || cast(trim_all('   ') as varchar(60)) || ']' as trim_spaces,
       '[' || cast(trim_all(' a ') as varchar(60)) || ']' as trim_a,
       cast(lower_case(null) as varchar(60)) as lower_null,
       cast(lower_case('ÁGUA Boa, ABC xyz 123') as varchar(60)) as lower_literal
  from rdb$database;

-- mid: positions from literals, expressions and NULL (which arrives as 0).
select cast(mid('abcdef', 2, 4) as varchar(60)) as m1,
       cast(mid('abcdef', 3, 3) as varchar(60)) as m2,
       cast(mid('abcdef', 1, 6) as varchar(60)) as m3,
       cast(mid('abcdef', 0, 3) as varchar(60)) as m4,
       cast(mid('abcdef', -1, 2) as varchar(60)) as m5,
       cast(mid('abcdef', 4, 2) as varchar(60)) as m6,
       cast(mid(null, 0, 0) as varchar(60)) as m7,
       cast(mid('abcdef', null, 3) as varchar(60)) as m8,
       '[' || cast(mid('abcdef', 5, 32767) as varchar(60)) || ']' as m9,
       '[' || cast(mid('abcdef', 7, 9) as varchar(60)) || ']' as m10,
       '[' || cast(mid('', 1, 1) as varchar(60)) || ']' as m11,
       cast(mid('São Paulo', 1 + 1, char_length('São')) as varchar(60)) as m12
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
