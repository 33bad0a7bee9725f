-- The twin of str that an interrupted migrate_to_udr_iso8859_1.sql leaves:
-- its declaration under the twin's name.
create function ptbr_udf$call_str (texto varchar(32765) character set iso8859_1)
  returns varchar(32765) character set iso8859_1
  external name 'ptbr_udr!str' engine udr;
commit;
