-- The guard's rule read alone (the package PTBR_UDF): what in an
-- expression's text it cannot prove free of a UDR, for a table of texts, and
-- the tokens it reads them by.
set list on;
-- A function of the database named like a built-in: a call of that name may
-- be either.
set term ^;
create function f (t varchar(60)) returns varchar(60) as
begin
  return t;
end^
create function replace (t varchar(60), a varchar(60), b varchar(60)) returns varchar(60) as
begin
  return t;
end^
set term ;^
commit;
select e.expression, ptbr_udf.unprovable(e.expression) as reason
  from (select cast('(upper(nome))' as varchar(300)) from rdb$database
        union all select '(cast(substring(nome from 1 for 3) as varchar(10) character set utf8) collate unicode)' from rdb$database
        union all select 'CHECK (VALUE IS NULL OR VALUE = TRIM(BOTH '' '' FROM VALUE))' from rdb$database
        union all select 'WHERE nome starting with ''tirar_acento(''' from rdb$database
        union all select '(iif(a > 0, lpad(nome, 10), coalesce(nome, ''-'')) || ascii_char(65))' from rdb$database
        union all select '(extract(year from d) + datediff(day from d to current_date))' from rdb$database
        union all select '(nome || q''{f(x) and ''select''}'' || /* f( */ ''x'' -- select
                           )' from rdb$database
        union all select '(a + 0.1234567890123456789012345678901234567890123456789012345678901234567890e0 + aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa)' from rdb$database
        union all select '(nome similar to (''a%'') and cast(nome as type of nome_livre) > '''')' from rdb$database
        union all select '(cast(nome as nome_livre))' from rdb$database
        union all select '(cast(nome as "Nome livre"))' from rdb$database
        union all select '(tirar_acento(nome))' from rdb$database
        union all select '(f(nome))' from rdb$database
        union all select '(upper (nome) || f' || ascii_char(10) || '  (nome))' from rdb$database
        union all select '("F"(nome))' from rdb$database
        union all select '("Remoção"(nome))' from rdb$database
        union all select '(pacote.chave(nome))' from rdb$database
        union all select '("PUBLIC".f(nome))' from rdb$database
        union all select '(replace(nome, ''a'', ''b''))' from rdb$database
        union all select '((select first 1 nome from outra))' from rdb$database
        union all select '(exists (SeLeCt 1 from rdb$database))' from rdb$database
        union all select cast(null as varchar(300)) from rdb$database) e (expression);
select t.token, t.kind, t.start_at
  from ptbr_udf.tokens('Cast(x AS "Só ""um""") || ''it''''s'' /* no */ q''[a]'' 12e3 $x') t;
