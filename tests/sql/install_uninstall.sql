-- The install script declares all seven; the uninstall script drops them all,
-- after which the install script runs again as on a new database.
set list on;
select count(*) as declared from rdb$functions where rdb$module_name = 'ptbr_udf';
input '@SQL_DIR@/uninstall.sql';
select count(*) as after_uninstall from rdb$functions where rdb$module_name = 'ptbr_udf';
input '@SQL_DIR@/install_iso8859_1.sql';
select count(*) as reinstalled from rdb$functions where rdb$module_name = 'ptbr_udf';
select tirar_acento('Ação') as works from rdb$database;
