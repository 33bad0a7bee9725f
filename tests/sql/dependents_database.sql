-- A fixture of the scripts that switch editions or releases (not a test of
-- its own): a database that uses the functions as an application's does, in
-- a computed column, a domain CHECK, a table CHECK, an expression index, a
-- view, a procedure and a trigger, with grants to a user and comments on
-- them. dependents_answers.sql shows what each of them gives.
create domain sem_acento varchar(60) check (value is null or value = tirar_acento(value));
create table cliente (
  id integer not null primary key,
  nome varchar(60),
  endereco varchar(80),
  preco double precision,
  codigo sem_acento,
  busca computed by (cast(tirar_acento(nome) as varchar(60))),
  constraint endereco_limpo check (endereco is null or endereco = trim_all(endereco)));
create index cliente_busca on cliente computed by (cast(tirar_acento(nome) as varchar(60)));
create view cliente_resumo (id, inicio, minusculo, centavos) as
  select id, cast(mid(nome, 1, 3) as varchar(3)), cast(lower_case(nome) as varchar(60)),
         formatar_valor(preco, 100)
    from cliente;
set term ^;
create procedure cliente_por_nome (procura varchar(60)) returns (id integer, nome varchar(60)) as
begin
  for select id, nome from cliente where tirar_acento(nome) = tirar_acento(:procura)
      into :id, :nome do
    suspend;
end^
create trigger cliente_limpa for cliente before insert or update as
begin
  new.nome = trim_all(str(new.nome));
  new.preco = val(new.preco);
end^
set term ;^
comment on view cliente_resumo is 'Resumo dos clientes, para o relatório';
comment on procedure cliente_por_nome is 'Procura um cliente pelo nome, sem acentos';
comment on column cliente.busca is 'O nome sem acentos, em maiúsculas';
grant select on cliente_resumo to vendas;
grant execute on procedure cliente_por_nome to vendas;
grant select on cliente to procedure cliente_por_nome;
commit;
insert into cliente (id, nome, endereco, preco, codigo) values (1, '  São   Paulo ', 'Rua A', 1.239, 'SP');
insert into cliente (id, nome, endereco, preco, codigo) values (2, 'Conceição', null, -0e0, null);
commit;
