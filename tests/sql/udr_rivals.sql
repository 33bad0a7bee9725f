-- Beside two modules of another party that register routines under the same
-- names as ptbr_udr's and export every symbol they have: each of our
-- functions runs our routine, whichever module the engine loads first, and
-- never answers for theirs. Between themselves the two others are not so
-- lucky: their factories share exported template statics, and one module
-- answers for both (Firebird issue 9105), which shows the fixture can catch
-- a hijack.
set list on;
create function a_str (t varchar(40) character set none) returns varchar(40) character set none
  external name 'ptbr_rival_a!str' engine udr;
create function b_str (t varchar(40) character set none) returns varchar(40) character set none
  external name 'ptbr_rival_b!str' engine udr;
create function a_tirar_acento (t varchar(40) character set none) returns varchar(40) character set none
  external name 'ptbr_rival_a!tirar_acento' engine udr;
commit;

-- Theirs first.
select a_str('x') in ('ptbr_rival_a', 'ptbr_rival_b') as theirs_answer,
       a_tirar_acento('x') in ('ptbr_rival_a', 'ptbr_rival_b') as theirs_too,
       cast(iif(a_str('x') = b_str('x'), 'one module answers both', 'each its own') as varchar(30)) as rivals,
       str('Ação') as str, tirar_acento('Ação') as tirar_acento, trim_all(' a  b ') as trim_all,
       lower_case('ÁGUA Boa') as lower_case
  from rdb$database;

-- new attachment
-- Ours first, in a new process.
set list on;
select str('Ação') as str, tirar_acento('Ação') as tirar_acento, trim_all(' a  b ') as trim_all,
       lower_case('ÁGUA Boa') as lower_case,
       b_str('x') in ('ptbr_rival_a', 'ptbr_rival_b') as theirs_answer,
       cast(iif(a_str('x') = b_str('x'), 'one module answers both', 'each its own') as varchar(30)) as rivals
  from rdb$database;
