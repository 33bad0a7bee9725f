-- Which functions are ptbr_udf's, as every script decides it: the UDF
-- edition's entry point of the function's own name under any MODULE_NAME
-- the engine loads (ptbr_udf, ptbr_udf.so, ptbr_udf.dll, a path ending in
-- one of them, any case; the engine itself refuses a path outside the
-- folders UdfAccess allows, and those differ with each root, so no path is
-- tried here). The install names them as ptbr_udf's, upgrade.sql
-- keeps them, the uninstall drops them; a function of another module, or of
-- another entry point, is left alone and named as not ptbr_udf's.
set list on;
alter external function str module_name 'ptbr_udf.so';
alter external function tirar_acento module_name 'PTBR_UDF.DLL';
alter external function trim_all module_name 'Ptbr_Udf';
alter external function lower_case module_name 'ptbr_udf.DLL';
commit;
input '@SQL_DIR@/upgrade.sql';
-- new attachment
set list on;
input '@INSTALL@iso8859_1.sql';
-- new attachment
set list on;
-- Not ptbr_udf's: another module, another entry point.
alter external function mid module_name 'ptbr_udf2';
alter external function val entry_point 'str';
commit;
input '@INSTALL@iso8859_1.sql';
-- new attachment
set list on;
input '@SQL_DIR@/uninstall.sql';
-- new attachment
set list on;
select trim(rdb$function_name) || ' ' || trim(rdb$module_name) as left_alone from rdb$functions
 where rdb$module_name is not null and rdb$function_name not starting with 'RDB$' order by 1;
