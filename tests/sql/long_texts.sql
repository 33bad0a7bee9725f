-- The longest texts: 32 765 bytes in, 32 765 bytes out, on a column of a
-- single-byte charset (a UTF8 VARCHAR cannot hold that many characters).
set list on;

create table memo (
  id integer not null primary key,
  texto varchar(32765) character set iso8859_1);
commit;

-- The 11-byte pattern 'São  Paulo ', repeated.
insert into memo (id, texto)
  select 1, rpad(cast('' as varchar(1) character set iso8859_1), 32765,
                 cast('São  Paulo ' as varchar(11) character set iso8859_1))
    from rdb$database;
commit;

select char_length(texto) as entrada,
       char_length(str(texto)) as str_len,
       str(texto) = texto as str_ok,
       char_length(tirar_acento(texto)) as tirar_len,
       tirar_acento(texto) = replace(upper(texto), 'Ã', 'A') as tirar_ok,
       mid(tirar_acento(texto), 1, 22) as tirar_head,
       char_length(lower_case(texto)) as lower_len,
       lower_case(texto) = lower(texto) as lower_ok,
       char_length(trim_all(texto)) as trim_len,
       trim_all(texto) = replace(trim(texto), '  ', ' ') as trim_ok,
       char_length(mid(texto, 1, 32767)) as mid_all_len,
       mid(texto, 32760, 32767) as mid_tail,
       mid(texto, 32767, 32767) = '' as mid_past_end_empty
  from memo;

