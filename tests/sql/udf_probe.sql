-- Whether a host's engine runs the UDF edition: one text function, called.
set list on;
select tirar_acento('São Paulo') as probe from rdb$database;
