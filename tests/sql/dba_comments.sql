-- A DBA's own comments survive the migration and the rollback, each way:
-- on str, which nothing uses (the rollback drops it and declares it again),
-- and on tirar_acento, which a view uses (the rollback keeps it in place as a
-- PSQL function), that one starting as the scripts' own do but without a
-- release's number. The scripts' own comments are written again as this
-- release has them: an earlier release's (mid), and where a DBA took the
-- comment away (val).
set list on;
comment on function str is 'Do DBA: cópia usada no faturamento; it''s "kept"';
comment on function tirar_acento is 'ptbr_udf na busca de clientes (a view cliente_busca)';
comment on function mid is 'ptbr_udf 1.0.0: the comment an earlier release wrote';
comment on function val is null;
create table cliente (nome varchar(60));
create view cliente_busca as select tirar_acento(nome) as busca from cliente;
create view comments (name, comment) as
  select trim(rdb$function_name), cast(rdb$description as varchar(200))
    from rdb$functions
   where rdb$function_name in ('STR', 'TIRAR_ACENTO', 'TRIM_ALL', 'MID', 'LOWER_CASE', 'VAL', 'FORMATAR_VALOR');
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
select name as migrated, comment from comments order by name;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
select name as rolled_back, comment from comments order by name;
-- And to the UDR edition again, tirar_acento from the rollback's PSQL function.
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
select name as migrated_again, comment from comments order by name;
-- The upgrade tells them apart the same way: nothing to change.
input '@SQL_DIR@/upgrade.sql';
select name as upgraded, comment from comments where name = 'TIRAR_ACENTO';
