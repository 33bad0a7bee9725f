-- One query for each function, through the modules and scripts as the
-- package installs them.
set list on;
select str(null) as str_null, tirar_acento('São Paulo') as tirar_acento,
       '[' || trim_all('  Rua   das Flores ') || ']' as trim_all, mid('abcdef', 2, 4) as mid,
       lower_case('ÁGUA Boa') as lower_case, val(-0e0) as val,
       formatar_valor(1.239, 100) as formatar_valor
  from rdb$database;
select count(*) as declared, min(rdb$description) starting with 'ptbr_udf 1.0.0' as versioned
  from rdb$functions
 where rdb$module_name = 'ptbr_udf' or rdb$entrypoint starting with 'ptbr_udr!';
