-- The guard trigger turned off by the DBA stays off through the upgrade,
-- which says so and what it risks; a run that finds nothing to change
-- writes nothing, on a read-only database too.
alter trigger ptbr_udr_gc_guard inactive;
commit;
set list on;
input '@SQL_DIR@/upgrade.sql';
select rdb$trigger_inactive as guard_inactive from rdb$triggers where rdb$trigger_name = 'PTBR_UDR_GC_GUARD';
-- read only
set list on;
input '@SQL_DIR@/upgrade.sql';
-- read write
-- A guard of another release, turned off: written as this release has it,
-- and left off.
set term ^;
create or alter trigger ptbr_udr_gc_guard inactive after any ddl statement position 32000 as
  /* ptbr_udf guard of an earlier release */
begin
end^
set term ;^
commit;
set list on;
input '@SQL_DIR@/upgrade.sql';
select rdb$trigger_inactive as guard_inactive,
       iif(rdb$trigger_source containing 'earlier release', 'no', 'yes') as this_release
  from rdb$triggers where rdb$trigger_name = 'PTBR_UDR_GC_GUARD';
-- new attachment
-- Turned on again by the DBA, it is kept on.
alter trigger ptbr_udr_gc_guard active;
commit;
set list on;
input '@SQL_DIR@/upgrade.sql';
select rdb$trigger_inactive as guard_inactive from rdb$triggers where rdb$trigger_name = 'PTBR_UDR_GC_GUARD';
