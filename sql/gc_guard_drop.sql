  IF (EXISTS(SELECT 1 FROM rdb$triggers WHERE rdb$trigger_name = 'PTBR_UDR_GC_GUARD')) THEN
    EXECUTE STATEMENT 'DROP TRIGGER ptbr_udr_gc_guard';
  IF (EXISTS(SELECT 1 FROM rdb$exceptions WHERE rdb$exception_name = 'PTBR_UDR_GC_UNSAFE')) THEN
    EXECUTE STATEMENT 'DROP EXCEPTION ptbr_udr_gc_unsafe';
