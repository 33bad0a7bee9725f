-- A fixture of release_upgrade.sql (not a test of its own): a DDL trigger
-- that writes down every DDL statement, and the record version of each row
-- of metadata an upgrade could write (functions, triggers, exceptions, the
-- privileges on them), as it is now, in VERSOES.
create table ddl_audit (n integer, evento varchar(300));
create sequence ddl_audit_n;
create table versoes (objeto varchar(200), versao bigint);
create view metadados (objeto, versao) as
  select 'function ' || trim(rdb$function_name), rdb$record_version from rdb$functions
   where coalesce(rdb$system_flag, 0) = 0
  union all
  select 'trigger ' || trim(rdb$trigger_name), rdb$record_version from rdb$triggers
   where coalesce(rdb$system_flag, 0) = 0
  union all
  select 'exception ' || trim(rdb$exception_name), rdb$record_version from rdb$exceptions
   where coalesce(rdb$system_flag, 0) = 0
  union all
  select 'privilege ' || trim(rdb$user) || ' ' || trim(rdb$privilege) || ' ' || trim(rdb$relation_name),
         rdb$record_version
    from rdb$user_privileges where rdb$object_type in (5, 7, 15);
set term ^;
create trigger ddl_audit after any ddl statement as
begin
  insert into ddl_audit values (next value for ddl_audit_n,
    rdb$get_context('DDL_TRIGGER', 'EVENT_TYPE') || ' ' || rdb$get_context('DDL_TRIGGER', 'OBJECT_TYPE') ||
    ' ' || rdb$get_context('DDL_TRIGGER', 'OBJECT_NAME'));
end^
set term ;^
commit;
