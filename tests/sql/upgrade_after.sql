-- The database on the older server, and restored on the newer one: the
-- functions answer the same, and the index (rebuilt by a restore) is used.
set list on;
set plan on;
select id, nome from cliente where cast(tirar_acento(nome) as varchar(60) character set iso8859_1) = 'JOAO';
set plan off;
select id, nome_busca from cliente order by id;
select id, '[' || nome || ']' as nome from cliente_limpo order by id;
select id, inicio, centavos from cliente_inicio;
select mid('abcdef', 2, 4) as mid, formatar_valor(1.239, 100) as centavos from rdb$database;
