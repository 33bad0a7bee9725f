-- A fixture (not a test of its own): what each object of
-- dependents_database.sql gives, the rules its CHECKs keep, the index in
-- use, its grants and its comments.
set list on;
set bail off;
select id, '[' || nome || ']' as nome, busca, preco from cliente order by id;
select id, inicio, minusculo, centavos from cliente_resumo order by id;
select id, nome from cliente_por_nome('sao paulo');
select id as pelo_indice from cliente where cast(tirar_acento(nome) as varchar(60)) = 'CONCEICAO';
insert into cliente (id, nome, endereco) values (3, 'x', ' Rua  B');
insert into cliente (id, nome, codigo) values (4, 'y', 'Sé');
select count(*) as indice_valido from rdb$indices
 where rdb$index_name = 'CLIENTE_BUSCA' and coalesce(rdb$index_inactive, 0) = 0;
select trim(rdb$user) || ' ' || trim(rdb$privilege) || ' ' || trim(rdb$relation_name) as concedido
  from rdb$user_privileges
 where rdb$user in ('VENDAS', 'CLIENTE_POR_NOME') order by 1;
select (select rdb$description from rdb$relations where rdb$relation_name = 'CLIENTE_RESUMO') as view_comment,
       (select rdb$description from rdb$procedures where rdb$procedure_name = 'CLIENTE_POR_NOME') as proc_comment,
       (select rdb$description from rdb$relation_fields
         where rdb$relation_name = 'CLIENTE' and rdb$field_name = 'BUSCA') as column_comment
  from rdb$database;
rollback;
