-- A round of the replica tests' UPDATEs and DELETEs of PESSOA, each
-- committed: old versions of its rows for the garbage collector, on the
-- primary and, through replication, on the replica.
update pessoa set nome = nome || ' ' where mod(id, 2) = 0;
commit;
update pessoa set nome = trim(nome) where mod(id, 2) = 0;
commit;
delete from pessoa where mod(id, 10) = 9;
commit;
