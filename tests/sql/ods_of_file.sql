-- What the file is (its on-disk structure, from the engine that made it),
-- what engine runs it, and whether its RDB$INDICES has the column of
-- partial indexes (ODS 13.1 and later).
select mon$ods_major || '.' || mon$ods_minor as ods,
       substring(rdb$get_context('SYSTEM', 'ENGINE_VERSION') from 1 for 2) as engine,
       (select count(*) from rdb$relation_fields
         where rdb$relation_name = 'RDB$INDICES' and rdb$field_name = 'RDB$CONDITION_BLR') as partial_indexes
  from mon$database;
