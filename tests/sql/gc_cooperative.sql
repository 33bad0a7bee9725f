-- Under GCPolicy = cooperative the engine's garbage collector runs in no
-- attachment of its own, and expression indexes over the UDR edition are
-- safe: a database whose indexes use the functions (directly, through a PSQL
-- function, and through a computed column of the indexed table) moves from
-- the UDF edition to the UDR, and its indexes then live through updates of
-- their keys, deletes, re-inserts, rolled-back changes and sweeps. After each
-- round every row is found through each index under the key the function
-- gives (the plans show each lookup goes through its index).
set list on;
create table cliente (
  id integer not null primary key,
  nome varchar(60),
  nome_busca computed by (cast(tirar_acento(nome) as varchar(60) character set iso8859_1)));
set term ^;
create function busca (t varchar(60)) returns varchar(60) character set iso8859_1 as
begin
  return cast(tirar_acento(trim_all(t)) as varchar(60) character set iso8859_1);
end^
set term ;^
create index cliente_busca on cliente
  computed by (cast(tirar_acento(nome) as varchar(60) character set iso8859_1));
create index cliente_busca_psql on cliente computed by (busca(nome));
create index cliente_nome_upper on cliente computed by (upper(nome));
commit;

create table nomes (k integer not null primary key, nome varchar(60));
insert into nomes values (0, 'João da Silva');
insert into nomes values (1, '  Conceição   Araújo ');
insert into nomes values (2, 'ÁGUA Boa');
insert into nomes values (3, 'Müller');
insert into nomes values (4, null);
insert into nomes values (5, 'São Paulo');
insert into nomes values (6, 'ação e reação');
commit;
set term ^;
execute block as
  declare i integer = 0;
begin
  while (i < 3000) do
  begin
    insert into cliente (id, nome)
      select :i, nome || iif(mod(:i, 2) = 0, '', ' ' || :i) from nomes where k = mod(:i, 7);
    i = i + 1;
  end
end^
set term ;^
commit;

-- Rows that a lookup through each index does not find (id + 0 keeps the
-- primary key out of the lookup).
create view faltando (por_busca, por_psql, por_upper) as
  select (select count(*) from cliente c where c.nome is not null and not exists(
            select 1 from cliente d
             where cast(tirar_acento(d.nome) as varchar(60) character set iso8859_1)
                   = cast(tirar_acento(c.nome) as varchar(60) character set iso8859_1)
               and d.id + 0 = c.id)),
         (select count(*) from cliente c where c.nome is not null and not exists(
            select 1 from cliente d where busca(d.nome) = busca(c.nome) and d.id + 0 = c.id)),
         (select count(*) from cliente c where c.nome is not null and not exists(
            select 1 from cliente d where upper(d.nome) = upper(c.nome) and d.id + 0 = c.id))
    from rdb$database;
commit;

input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';

-- new attachment
set list on;
select count(*) as now_udr from rdb$functions
 where rdb$engine_name = 'UDR' and rdb$entrypoint starting with 'ptbr_udr!';
select count(*) as guard from rdb$triggers where rdb$trigger_name = 'PTBR_UDR_GC_GUARD';
select count(*) as garbage_collector_attachments from mon$attachments
 where mon$system_flag = 1 and mon$user = 'Garbage Collector';
set plan on;
select count(*) as joao from cliente
 where cast(tirar_acento(nome) as varchar(60) character set iso8859_1) = 'JOAO DA SILVA';
select count(*) as conceicao from cliente where busca(nome) = 'CONCEICAO ARAUJO';
select * from faltando;
set plan off;

-- Key changes, deletes and re-inserts, each committed; then changes rolled
-- back; then everything read again, which is where the cooperative garbage
-- collector computes the old keys.
update cliente set nome = (select nome from nomes where k = mod(cliente.id + 1, 7))
 where mod(id, 3) = 0;
commit;
delete from cliente where mod(id, 5) = 0;
commit;
insert into cliente (id, nome) select k + 10000, nome from nomes;
commit;
update cliente set nome = 'Desfeito' where mod(id, 2) = 1;
delete from cliente where mod(id, 4) = 2;
rollback;
select count(*) as linhas, count(nome) as com_nome from cliente;
select * from faltando;

-- sweep
set list on;
select * from faltando;
update cliente set nome = trim_all(nome) where mod(id, 7) = 1;
delete from cliente where id >= 10000;
commit;
select count(*) as linhas from cliente;

-- sweep
set list on;
select * from faltando;
select count(*) as joao from cliente
 where cast(tirar_acento(nome) as varchar(60) character set iso8859_1) = 'JOAO DA SILVA';
-- New indexes pass the guard here.
create index cliente_minusculas on cliente computed by (cast(lower_case(nome) as varchar(60)));
select count(*) as indexes from rdb$indices where rdb$relation_name = 'CLIENTE';
