-- The way back from the UDR edition on a database whose objects use the
-- functions (dependents_database.sql): the rollback keeps each of them, with
-- its grants and comments, and they answer as before; the functions in use
-- become PSQL functions over the UDF edition, callable through the grants a
-- user had, which the garbage collector may compute; a second rollback
-- changes nothing; the migration takes them back to the UDR in place; the
-- uninstall names what uses them.
input '@TEST_DIR@/dependents_database.sql';
input '@TEST_DIR@/dependents_answers.sql';
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
input '@TEST_DIR@/dependents_answers.sql';
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
-- new attachment
input '@TEST_DIR@/dependents_answers.sql';
select trim(f.rdb$function_name) || ' ' ||
       coalesce('module ' || trim(f.rdb$module_name), trim(f.rdb$engine_name), 'PSQL') as declared,
       f.rdb$description as comentario
  from rdb$functions f
 where f.rdb$function_name in ('STR', 'TIRAR_ACENTO', 'TRIM_ALL', 'MID', 'LOWER_CASE', 'VAL',
                               'FORMATAR_VALOR')
    or f.rdb$function_name starting with 'PTBR_UDF_'
 order by 1;
-- The same answers as the UDR edition's at the edges the UDF declarations
-- lack: NULL and long positions, a NULL text, -0.
select mid('abcdef', 2, 65540) as mid_longe, mid('abcdef', 40000, 40001) as mid_alem,
       mid('abcdef', 40001, 40000) as mid_errado, mid('abcdef', null, 3) as mid_nulo,
       mid(null, 1, 2) as texto_nulo, str(null) as str_nulo, tirar_acento(null) as tirar_nulo,
       val(null) as val_nulo, formatar_valor(-0e0, 100) as menos_zero
  from rdb$database;
-- What the garbage collector computes for the index is no UDR.
input '@SQL_DIR@/check_gc.sql';
-- The replicas' check knows the functions kept in place for what they are.
input '@SQL_DIR@/check_replica.sql';
-- So does the install, which refuses them as ptbr_udf's own (it stops this
-- attachment).
input '@SQL_DIR@/install_iso8859_1.sql';
-- new attachment as VENDAS
set list on;
select id, inicio, minusculo, centavos from cliente_resumo order by id;
select id, nome from cliente_por_nome('conceicao');
select tirar_acento('Ação') as sem_grant_direto from rdb$database;
select ptbr_udf_tirar_acento('Ação') as interna from rdb$database;
-- new attachment
set list on;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
-- new attachment
input '@TEST_DIR@/dependents_answers.sql';
select count(*) as internas from rdb$functions where rdb$function_name starting with 'PTBR_UDF_';
select count(*) as udr from rdb$functions where rdb$entrypoint starting with 'ptbr_udr!';
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
input '@SQL_DIR@/uninstall.sql';
-- new attachment
-- Once nothing uses them, the uninstall drops the PSQL functions and what
-- they call.
set list on;
drop view cliente_resumo;
drop procedure cliente_por_nome;
drop trigger cliente_limpa;
drop index cliente_busca;
alter table cliente drop busca, drop constraint endereco_limpo, drop codigo;
drop domain sem_acento;
commit;
input '@SQL_DIR@/uninstall.sql';
select count(*) as restantes from rdb$functions where coalesce(rdb$system_flag, 0) = 0;
