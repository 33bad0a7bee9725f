-- Hosted by a process under an ISO 8859-1 locale, tirar_acento also upper-cases
-- the accented letters outside its table, accent kept; the table's own letters
-- still fold to plain capitals.
set list on;
select tirar_acento('Müller, Ñandú, è, São João') as sem_acento,
       lower_case('MÜLLER ÁGUA') as minusculas
  from rdb$database;
