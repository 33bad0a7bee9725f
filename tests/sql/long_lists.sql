-- No list has a fixed size: with 300 views over a function the uninstall
-- names every one of them (a list of about 12 000 characters), and with
-- grants to 300 users (GRANT statements of about 25 000) the rollback
-- declares the functions again with every grant.
set list on;
set term ^;
execute block as
  declare n integer = 1;
begin
  while (n <= 300) do
  begin
    execute statement 'create view vista_de_clientes_numero_' || lpad(n, 3, '0') ||
      ' (c) as select str(rdb$character_set_name) from rdb$database';
    execute statement 'grant execute on function str to user usuario_com_nome_longo_' ||
      lpad(n, 3, '0');
    n = n + 1;
  end
end^
set term ;^
commit;
input '@SQL_DIR@/migrate_to_udr_iso8859_1.sql';
input '@SQL_DIR@/uninstall.sql';

-- new attachment
set list on;
set term ^;
execute block as
  declare v char(63);
begin
  for select rdb$relation_name from rdb$relations
       where rdb$relation_name starting with 'VISTA_DE_CLIENTES_' into v do
    execute statement 'drop view ' || trim(v);
end^
set term ;^
commit;
input '@SQL_DIR@/rollback_to_udf_iso8859_1.sql';
set bail off;
select count(*) as back_to_udf from rdb$functions where rdb$module_name = 'ptbr_udf';
select count(*) as grants_kept from rdb$user_privileges
 where rdb$relation_name = 'STR' and rdb$object_type = 15 and rdb$user starting with 'USUARIO_';
