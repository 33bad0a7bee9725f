-- On a database this release installed, Firebird 2.5's included, the upgrade
-- finds nothing to change; on one without the functions it stops.
set list on;
input '@SQL_DIR@/upgrade.sql';
-- read only
-- Finding nothing to change, it writes nothing: it runs on a read-only
-- database.
set list on;
input '@SQL_DIR@/upgrade.sql';
-- read write
set list on;
input '@SQL_DIR@/uninstall.sql';
input '@SQL_DIR@/upgrade.sql';
