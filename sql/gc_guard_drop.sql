  IF (EXISTS(SELECT 1 FROM rdb$triggers WHERE rdb$trigger_name = 'PTBR_UDR_GC_GUARD')) THEN
    EXECUTE STATEMENT 'DROP TRIGGER ptbr_udr_gc_guard';
  /* Firebird 2.5 has no packages. Its body first: Firebird 6, dropping a
     package whole, reads again the routines that call others of it and
     fails on one already gone. */
  IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT STARTING WITH '2.') THEN
    EXECUTE STATEMENT 'EXECUTE BLOCK AS BEGIN
                         IF (EXISTS(SELECT 1 FROM rdb$packages WHERE rdb$package_name = ''PTBR_UDF''
                                       AND rdb$package_body_source IS NOT NULL)) THEN
                           EXECUTE STATEMENT ''DROP PACKAGE BODY ptbr_udf'';
                         IF (EXISTS(SELECT 1 FROM rdb$packages WHERE rdb$package_name = ''PTBR_UDF'')) THEN
                           EXECUTE STATEMENT ''DROP PACKAGE ptbr_udf'';
                       END';
  IF (EXISTS(SELECT 1 FROM rdb$relations WHERE rdb$relation_name = 'PTBR_UDF$TURNS')) THEN
    EXECUTE STATEMENT 'DROP TABLE ptbr_udf$turns';
  IF (EXISTS(SELECT 1 FROM rdb$exceptions WHERE rdb$exception_name = 'PTBR_UDR_GC_UNSAFE')) THEN
    EXECUTE STATEMENT 'DROP EXCEPTION ptbr_udr_gc_unsafe';
