  IN AUTONOMOUS TRANSACTION DO
    IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = '@twin_name@')) THEN
      EXECUTE STATEMENT 'DROP @twin_kind@ @twin_name@';
