-- Input at and past the edges of what the declarations take. Each case gives
-- its documented result or the engine's own error, and the attachment goes on
-- answering: the last query of the script still runs. The UDR edition differs
-- on purpose in three places (bad_input.udr.out): its positions are INTEGER,
-- so 65540 means 65540; it refuses formatar_valor's NaN with its own error;
-- and its texts are VARCHARs, which a NUL byte does not end.
set list on;

create table borda (
  id integer not null primary key,
  texto varchar(32765) character set iso8859_1,
  x double precision,
  fator integer);
commit;
insert into borda values (1, null, null, null);
insert into borda values (2, '', 0, 0);
insert into borda (id, texto, x, fator)
  select 3, rpad(cast('' as varchar(1) character set iso8859_1), 32765,
                 cast(' Ç ' as varchar(3) character set iso8859_1)), 1e300, 100
    from rdb$database;
commit;

-- NULLs and empty texts everywhere.
select id, str(texto) is null as str_null, char_length(str(texto)) as str_len,
       tirar_acento(texto) is null as tirar_null, trim_all(texto) is null as trim_null,
       mid(texto, 1, 1) is null as mid_null, lower_case(texto) is null as lower_null,
       val(x) as val_x, formatar_valor(x, fator) as formatar
  from borda where id < 3 order by id;

-- The longest text, with extreme positions.
select char_length(tirar_acento(texto)) as tirar_len,
       char_length(trim_all(texto)) as trim_len,
       mid(texto, -32768, 32767) as mid_smallest_start,
       char_length(mid(texto, 1, 32767)) as mid_whole,
       char_length(mid(texto, 32767, 32767)) as mid_past_end,
       mid(texto, 32767, -32768) as mid_end_below_start,
       mid(texto, 32765, 32765) as mid_last_byte
  from borda where id = 3;

-- Positions past the SMALLINT range: the engine converts the INTEGER to the
-- declared SMALLINT without a range check, so 65540 arrives as 4 and 70000 as
-- 4464. The module cannot tell; SUBSTRING is the safe form for such positions.
select mid('abcdef', 2, 65540) as mid_end_65540,
       char_length(mid(texto, 1, 70000)) as mid_end_70000,
       mid('abcdef', 65537, 65539) as mid_start_65537,
       substring('abcdef' from 2 for 65539) as substring_safe
  from borda where id = 3;

-- Large numbers: far past the 32-bit range the cut stays exact.
select val(x) as val_huge, formatar_valor(x, 100) as formatar_huge,
       formatar_valor(-x, 100) as formatar_minus_huge, formatar_valor(x, 1) as formatar_unit,
       formatar_valor(1e10, 100) as formatar_1e10, formatar_valor(2147483647.9, 1) as edge_32_bits
  from borda where id = 3;

-- A factor of 0 makes 0/0: the engine refuses the NaN with its own error.
select formatar_valor(1.5, 0) as factor_zero from rdb$database;
select formatar_valor(0, 0) as zero_factor_zero from rdb$database;

-- Infinity and NaN cannot be written in this engine's SQL: its own errors.
select val(1e308 * 10) as infinity from rdb$database;
select val(cast('NaN' as double precision)) as nan from rdb$database;
-- A product that overflows, or that holds no fraction (past 2^52): the number
-- is already a multiple of 1/factor and comes back as it is.
select formatar_valor(1e308, 100) as product_overflows,
       formatar_valor(3351501860605775, 100) as past_2_52
  from rdb$database;

-- A NUL byte inside a text: the UDF edition's CSTRING ends there; the UDR
-- edition's VARCHAR goes on past it.
select octet_length(str('ab' || ascii_char(0) || 'çd')) as str_nul_len,
       octet_length(tirar_acento('ab' || ascii_char(0) || 'çd')) as tirar_nul_len,
       mid('ab' || ascii_char(0) || 'çd', 4, 5) as mid_after_nul
  from rdb$database;

-- A character outside Latin-1 (on a UTF8 database: the engine's own error).
select tirar_acento('Łódź ' || texto) as outside from borda where id = 2;

select 'still answering' as after_all from rdb$database;
