-- The rows of the replica tests' table PESSOA (id, nome): 300 names, some
-- with accents and double spaces, for the functions and their index.
set term ^;
execute block as
  declare i integer = 0;
begin
  while (i < 300) do
  begin
    insert into pessoa (id, nome) values (:i, decode(mod(:i, 3), 0, 'São Paulo', 1, 'JOÃO  da Silva', 'Ação'));
    i = i + 1;
  end
end^
set term ;^
