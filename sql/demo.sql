/* A small table of Portuguese names, addresses and amounts, and what each function makes of it. */
create table cadastro (
  id integer not null primary key,
  nome varchar(30),
  endereco varchar(30),
  valor double precision);
commit;
insert into cadastro values (1, 'São Paulo', '  Rua   das  Flores, 12 ', 1.239);
insert into cadastro values (2, 'JOÃO Gonçalves', 'Av.  Brasil,   1500', 1.15);
insert into cadastro values (3, 'Ação e Reação', '   Praça da Sé   ', -19.999);
insert into cadastro values (4, 'Maria Antônia', 'Travessa   Açaí', 1e10);
insert into cadastro values (5, null, null, null);
commit;

select nome,
       cast(tirar_acento(nome) as varchar(30)) as tirar_acento,
       cast(lower_case(nome) as varchar(30)) as lower_case,
       cast(mid(nome, 1, 4) as varchar(14)) as mid_1_4,
       cast('[' || str(nome) || ']' as varchar(32)) as str
  from cadastro order by id;

select '[' || endereco || ']' as endereco,
       cast('[' || trim_all(endereco) || ']' as varchar(32)) as trim_all
  from cadastro order by id;

select valor, val(valor) as val, formatar_valor(valor, 100) as formatar_valor_100,
       formatar_valor(valor, 1) as formatar_valor_1
  from cadastro order by id;

select cast(mid('abcdef', 4, 2) as varchar(14)) as "mid('abcdef', 4, 2)" from rdb$database;
