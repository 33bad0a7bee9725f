-- Windows-1252 text on a WIN1252 database: with the WIN1252 declarations the
-- bytes 0x80-0x9F (curly quotes, the euro sign, the dashes) pass through
-- unchanged; with the ISO 8859-1 declarations the engine refuses them. (Each
-- result cast to the length it needs, as functions.sql says why.)
set list on;

create table produto (id integer not null primary key, descricao varchar(60));
commit;
insert into produto values (1, '“Café”  — R$ 10 €  ');
insert into produto values (2, 'Pão de Açúcar…');
commit;

select id, '[' || cast(str(descricao) as varchar(60)) || ']' as copia,
       '[' || cast(tirar_acento(descricao) as varchar(60)) || ']' as sem_acento,
       '[' || cast(trim_all(descricao) as varchar(60)) || ']' as limpo,
       '[' || cast(lower_case(descricao) as varchar(60)) || ']' as minusculas,
       '[' || cast(mid(descricao, 1, 6) as varchar(60)) || ']' as inicio
  from produto order by id;
select 'still working' as after_error from rdb$database;
