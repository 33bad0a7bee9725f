-- The install script declares all seven, each with a comment. Installing
-- again, or over a function of the same name from another module, stops
-- before changing anything; uninstalling while anything uses a function names
-- what does and drops nothing. Each script that stops ends its attachment.
set list on;
select count(*) as declared, count(rdb$description) as described
  from rdb$functions where (rdb$module_name = 'ptbr_udf' or rdb$entrypoint starting with 'ptbr_udr!');
input '@INSTALL@iso8859_1.sql';
-- new attachment
set list on;
-- Still the first declarations (WIN1252), all seven.
select (select count(*) from rdb$functions where (rdb$module_name = 'ptbr_udf' or rdb$entrypoint starting with 'ptbr_udr!')) as still_declared,
       trim(c.rdb$character_set_name) as charset
  from rdb$function_arguments a
  left join rdb$fields d on d.rdb$field_name = a.rdb$field_source
  join rdb$character_sets c
    on c.rdb$character_set_id = coalesce(a.rdb$character_set_id, d.rdb$character_set_id)
 where a.rdb$function_name = 'STR' and a.rdb$argument_position = 1;

create domain d_limpo varchar(30) check (trim_all(value) = value);
create table cliente (id integer, nome varchar(30), busca computed by (tirar_acento(nome)),
  apelido d_limpo, constraint cliente_curto check (char_length(str(nome)) < 30));
create index cliente_busca on cliente computed by (cast(tirar_acento(nome) as varchar(30)));
create view cliente_inicio as select mid(nome, 1, 2) as inicio from cliente;
set term ^;
create procedure centavos returns (x double precision) as begin x = formatar_valor(1.239, 100); suspend; end^
create trigger cliente_limpo for cliente before insert as begin new.nome = trim_all(new.nome); end^
set term ;^
commit;
input '@SQL_DIR@/uninstall.sql';
-- new attachment
set list on;
select count(*) as kept from rdb$functions where (rdb$module_name = 'ptbr_udf' or rdb$entrypoint starting with 'ptbr_udr!');
insert into cliente (id, nome) values (1, '  João  ');
select busca, x from cliente, centavos;
drop trigger cliente_limpo;
drop procedure centavos;
drop view cliente_inicio;
drop index cliente_busca;
alter table cliente drop busca, drop apelido, drop constraint cliente_curto;
drop domain d_limpo;
commit;
input '@SQL_DIR@/uninstall.sql';
select count(*) as after_uninstall from rdb$functions where (rdb$module_name = 'ptbr_udf' or rdb$entrypoint starting with 'ptbr_udr!');

-- Another module's str: install declares none of the seven, uninstall leaves it.
declare external function str cstring(10) returns cstring(10) free_it
  entry_point 'str' module_name 'outro_modulo';
commit;
input '@INSTALL@iso8859_1.sql';
-- new attachment
set list on;
select count(*) as declared_over_another from rdb$functions where (rdb$module_name = 'ptbr_udf' or rdb$entrypoint starting with 'ptbr_udr!');
input '@SQL_DIR@/uninstall.sql';
select trim(rdb$function_name) || ' from ' || trim(rdb$module_name) as left_alone
  from rdb$functions where rdb$system_flag = 0;
drop external function str;
commit;
input '@INSTALL@iso8859_1.sql';
select count(*) as reinstalled from rdb$functions where (rdb$module_name = 'ptbr_udf' or rdb$entrypoint starting with 'ptbr_udr!');
select tirar_acento('Ação') as works from rdb$database;

-- Firebird 3 and later: (2.5 has neither PSQL functions nor the UDR edition)
-- A PSQL function of one of the names: the migration names it and stops.
input '@SQL_DIR@/uninstall.sql';
set bail off;
set term ^;
create function str (t varchar(10)) returns varchar(10) as begin return t; end^
set term ;^
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
