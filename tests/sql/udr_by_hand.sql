-- Declarations a DBA may write by hand, which the install scripts never make:
-- CHAR texts in UTF8, which the engine pads to four bytes a character, and a
-- result no longer than the text. The routines read a CHAR as its declared
-- characters, and never write past the result, in any locale: hosted under a
-- Turkish one, toupper('i') is 0xDD, two bytes in UTF-8. (isql's own
-- commands in capitals: Firebird 6.0's isql upper-cases them in that locale.)
SET LIST ON;
create function ta_big (t char(8000) character set utf8)
  returns varchar(8000) character set utf8
  external name 'ptbr_udr!tirar_acento' engine udr;
create function str_c (t char(3) character set utf8)
  returns varchar(3) character set utf8
  external name 'ptbr_udr!str' engine udr;
create function mid_c (t char(3) character set utf8, i integer, j integer)
  returns varchar(3) character set utf8
  external name 'ptbr_udr!mid' engine udr;
create function trim_c (t char(6) character set utf8)
  returns varchar(6) character set utf8
  external name 'ptbr_udr!trim_all' engine udr;
commit;

select char_length(r) as chars, octet_length(r) as bytes, left(r, 3) as starts
  from (select ta_big(cast(rpad('', 8000, 'i') as varchar(8000) character set utf8)) as r
          from rdb$database);
select char_length(r) as chars, octet_length(r) as bytes, trim(r) as folded
  from (select ta_big('ação índio') as r from rdb$database);

select '[' || str_c('abc') || ']' as s, char_length(str_c('abc')) as chars,
       '[' || str_c('ç') || ']' as padded,
       '[' || mid_c('ção', 2, 5) || ']' as middle,
       '[' || trim_c(' a  b') || ']' as trimmed
  from rdb$database;

create table curto (c varchar(3) character set utf8);
commit;
insert into curto values (str_c('ção'));
select c, char_length(c) as chars from curto;
