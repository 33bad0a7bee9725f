-- The twin of mid that an interrupted run of a UDF edition's script leaves
-- (the install's, the rollback's): its declaration under the twin's name.
declare external function ptbr_udf$call_mid
  cstring(32767) character set iso8859_1 null, smallint, smallint
  returns cstring(32767) character set iso8859_1 free_it
  entry_point 'mid' module_name 'ptbr_udf';
commit;
