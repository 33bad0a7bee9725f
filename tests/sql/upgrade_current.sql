-- On a database this release installed, Firebird 2.5's included, the upgrade
-- finds nothing to change; on one without the functions it stops.
set list on;
input '@SQL_DIR@/upgrade.sql';
input '@SQL_DIR@/uninstall.sql';
input '@SQL_DIR@/upgrade.sql';
