-- A computed column stores the type its expression had when it was made.
-- Every script that re-declares the functions gives each column that calls
-- one (or reads such a column) the type of the new declaration: a column
-- made under the first declarations, one made under the 1024-character one
-- (in a table whose name must be quoted, with a column named by a reserved
-- word),
-- one that reads another, and a CHECK and a domain CHECK through them, carry
-- texts longer than 1024 once the 32765 script has run, and characters
-- beyond ISO 8859-1 once the UTF8 one has; the same texts as the direct
-- calls, and the CHECKs refuse what they refused before. So do the last of
-- a chain of twenty computed columns, each reading the one before, and a
-- computed column that reads, in a subquery, a view's column that calls a
-- function (the view records no dependency on it), the views themselves,
-- and a procedure's parameter of that column's type (TYPE OF COLUMN). Each script runs in an attachment of its own, as a DBA runs
-- it on a database whose views are older than the attachment (the 6.0
-- snapshot's engine re-types a computed column over a view made in the same
-- attachment with the view's first type).
set list on;
create domain d_limpo varchar(2000) check (trim_all(value) = value);
create table primeira (
  id integer,
  nome varchar(2000),
  busca computed by (tirar_acento(nome)),
  limpo computed by (trim_all(nome)),
  tamanho computed by (char_length(busca)),
  constraint primeira_limpo check (limpo = nome),
  apelido d_limpo);
create table cadeia (id integer, nome varchar(100), elo_01 computed by (tirar_acento(nome)));
commit;
set term ^;
-- Each link reads the one before: elo_02 computed by (elo_01), ... elo_20.
execute block as
  declare link varchar(200);
begin
  for with recursive links (n) as (select 2 from rdb$database union all select n + 1 from links where n < 20)
      select 'alter table cadeia add elo_' || lpad(n, 2, '0') || ' computed by (elo_' || lpad(n - 1, 2, '0') || ')'
        from links order by n into link do
    execute statement link;
end^
set term ;^
create view vista (id, busca) as select id, tirar_acento(nome) from primeira;
create table leitor (id integer,
  pela_vista computed by ((select v.busca from vista v where v.id = leitor.id)));
set term ^;
create procedure pelo_tipo (x type of column primeira.busca) returns (y varchar(2000)) as
begin
  y = x;
  suspend;
end^
set term ;^
commit;
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1_1024.sql';
set bail off;
create table "Segunda b" (nome varchar(2000), busca computed by (tirar_acento(nome)),
  "Minúsculas" computed by (lower_case(nome)), "VALUE" computed by (trim_all(nome)));
commit;
insert into "Segunda b" (nome) values (rpad('a', 1500, 'b'));
select char_length(busca) as under_1024 from "Segunda b";
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
set bail off;
insert into primeira (id, nome, apelido) values (1, rpad('ção', 1500, 'x'), rpad('ção', 1500, 'x'));
select id, char_length(busca) as busca, char_length(limpo) as limpo, tamanho from primeira;
select char_length(busca) as under_32765, char_length("Minúsculas") as minusculas,
       char_length("VALUE") as reserved,
       char_length(tirar_acento(nome)) as direct
  from "Segunda b";
commit;
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_utf8.sql';
set bail off;
insert into primeira (id, nome, apelido) values (2, 'Preço: 10 €', 'Preço: 10 €');
-- Refused as before: the CHECK and the domain's.
insert into primeira (id, nome) values (3, ' Preço  €');
insert into primeira (id, apelido) values (4, ' Preço  €');
select id, busca, limpo, tamanho, busca = tirar_acento(nome) as same from primeira where id > 1;
insert into cadeia (id, nome) values (1, 'Preço: 10 €');
insert into leitor (id) values (2);
select elo_20 as twentieth, elo_20 = tirar_acento(nome) as same from cadeia;
select pela_vista as through_view from leitor;
select busca as view_itself from vista where id = 2;
select y as by_type_of_column from pelo_tipo('Preço: 10 €');
update "Segunda b" set nome = 'AÇÃO €';
select busca as under_utf8, "Minúsculas" as minusculas from "Segunda b";
select trim(rf.rdb$relation_name) || '.' || trim(rf.rdb$field_name) || ': ' ||
       coalesce(trim(c.rdb$character_set_name) || ' ' || f.rdb$character_length, 'not text') as retyped
  from rdb$relation_fields rf
  join rdb$fields f on f.rdb$field_name = rf.rdb$field_source
  left join rdb$character_sets c on c.rdb$character_set_id = f.rdb$character_set_id
 where (f.rdb$computed_source is not null and rf.rdb$relation_name in ('PRIMEIRA', 'Segunda b'))
    or (rf.rdb$relation_name = 'CADEIA' and rf.rdb$field_name in ('ELO_01', 'ELO_17', 'ELO_20'))
    or rf.rdb$relation_name in ('LEITOR', 'VISTA')
 order by 1;
