-- A NONE database where tirar_acento was declared by hand the old way, with
-- no CHARACTER SET (its texts are NONE), and a view uses it. The install
-- names the migration, the UTF8 migration stops (the texts are NONE), and
-- the single-byte one takes it over in place, the view kept with its
-- answers, declaring the other six; the rollback goes back.
set list on;
input '@SQL_DIR@/uninstall.sql';
declare external function tirar_acento
  cstring(255) null
  returns cstring(255) free_it
  entry_point 'tirar_acento' module_name 'ptbr_udf';
grant execute on function tirar_acento to public;
create table rua (id integer not null primary key, nome varchar(60));
insert into rua values (1, cast('Avenida São João' as varchar(60) character set iso8859_1));
insert into rua values (2, cast('Praça da Sé' as varchar(60) character set iso8859_1));
create view rua_busca (id, busca) as select id, tirar_acento(nome) from rua;
commit;
select trim(c.rdb$character_set_name) as declared_texts
  from rdb$function_arguments a join rdb$character_sets c on c.rdb$character_set_id = a.rdb$character_set_id
 where a.rdb$function_name = 'TIRAR_ACENTO' and a.rdb$argument_position = 1;
select id, busca from rua_busca order by id;
-- new attachment
set list on;
input '@SQL_DIR@/install_iso8859_1.sql';
-- new attachment
set list on;
input '@SQL_DIR@/uninstall.sql';
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_utf8.sql';
-- new attachment
set list on;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
set list on;
select trim(f.rdb$function_name) as name, trim(f.rdb$engine_name) as engine, trim(c.rdb$character_set_name) as texts
  from rdb$functions f
  join rdb$function_arguments a on a.rdb$function_name = f.rdb$function_name and a.rdb$argument_position = 1
  join rdb$fields d on d.rdb$field_name = a.rdb$field_source
  join rdb$character_sets c on c.rdb$character_set_id = d.rdb$character_set_id
 where f.rdb$function_name in ('TIRAR_ACENTO', 'TRIM_ALL');
select id, busca, tirar_acento(nome) as direct from rua_busca join rua using (id) order by id;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
-- new attachment
set list on;
select id, busca from rua_busca order by id;
