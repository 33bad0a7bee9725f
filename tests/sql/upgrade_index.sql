-- The expression index over a function that the upgraded database keeps.
create index cliente_nome_busca on cliente
  computed by (cast(tirar_acento(nome) as varchar(60) character set iso8859_1));
commit;
