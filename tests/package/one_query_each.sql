-- One query for each function, through the modules and scripts as the
-- package installs them. Each text cast to the length it needs, and no
-- BOOLEAN: Firebird 2.5 takes neither a row of uncast CSTRING(32767) results
-- nor a BOOLEAN.
set list on;
select cast(str(null) as varchar(60)) as str_null,
       cast(tirar_acento('São Paulo') as varchar(60)) as tirar_acento,
       '[' || cast(trim_all('  Rua   das Flores ') as varchar(60)) || ']' as trim_all,
       cast(mid('abcdef', 2, 4) as varchar(60)) as mid,
       cast(lower_case('ÁGUA Boa') as varchar(60)) as lower_case, val(-0e0) as val,
       formatar_valor(1.239, 100) as formatar_valor
  from rdb$database;
select count(*) as declared,
       count(case when rdb$description starting with 'ptbr_udf @RELEASE@' then 1 end) as versioned
  from rdb$functions
 where rdb$module_name = 'ptbr_udf' or rdb$entrypoint starting with 'ptbr_udr!';
