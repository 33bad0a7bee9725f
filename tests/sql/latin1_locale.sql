-- Hosted by a process under an ISO 8859-1 locale, tirar_acento also upper-cases
-- the accented letters outside its table, accent kept; the table's own letters
-- still fold to plain capitals. (Each result cast to the length it needs, as
-- functions.sql says why.)
set list on;
select cast(tirar_acento('Müller, Ñandú, è, São João') as varchar(60)) as sem_acento,
       cast(lower_case('MÜLLER ÁGUA') as varchar(60)) as minusculas
  from rdb$database;
