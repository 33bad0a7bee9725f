-- Windows-1252 text on a WIN1252 database: with the WIN1252 declarations the
-- bytes 0x80-0x9F (curly quotes, the euro sign, the dashes) pass through
-- unchanged; with the ISO 8859-1 declarations the engine refuses them.
set list on;

create table produto (id integer not null primary key, descricao varchar(60));
commit;
insert into produto values (1, '“Café”  — R$ 10 €  ');
insert into produto values (2, 'Pão de Açúcar…');
commit;

select id, '[' || str(descricao) || ']' as copia,
       '[' || tirar_acento(descricao) || ']' as sem_acento,
       '[' || trim_all(descricao) || ']' as limpo,
       '[' || lower_case(descricao) || ']' as minusculas,
       '[' || mid(descricao, 1, 6) || ']' as inicio
  from produto order by id;
select 'still working' as after_error from rdb$database;
