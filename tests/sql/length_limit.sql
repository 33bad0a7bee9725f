-- One byte more than the declarations take is the engine's own error, and the
-- attachment goes on. The UDF edition's texts are CSTRING(32767); the UDR
-- edition's longest are VARCHAR(32765), the longest VARCHAR of a single-byte
-- charset, so its error names that length (length_limit.udr.out).
set list on;
create table memo (id integer not null primary key, texto varchar(32765) character set iso8859_1);
insert into memo (id, texto)
  select 1, rpad(cast('' as varchar(1) character set iso8859_1), 32765,
                 cast('São  Paulo ' as varchar(11) character set iso8859_1))
    from rdb$database;
commit;
select char_length(str(texto || 'abc')) as too_long from memo;
select 'still working' as after_error from rdb$database;
