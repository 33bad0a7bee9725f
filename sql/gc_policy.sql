/* PSQL that leaves `problem` NULL when the garbage collector policy in force
   is safe for an index computed through a UDR, or says why it is not. It
   needs problem VARCHAR(300), policy and server_mode VARCHAR(50) declared.
   The crash needs a SuperServer (ServerMode Super or ThreadedDedicated, the
   default) whose garbage collector runs in an attachment of its own
   (GCPolicy combined, the default, or background). Firebird 4 and later say
   both in RDB$CONFIG, to an administrator (the guard reads it with its
   owner's rights); Firebird 3 only shows that attachment in MON$ATTACHMENTS,
   to whom sees every attachment. */
  problem = NULL;
  IF (RDB$GET_CONTEXT('SYSTEM', 'ENGINE_VERSION') NOT STARTING WITH '3.') THEN
  BEGIN
    EXECUTE STATEMENT 'SELECT MAX(IIF(rdb$config_name = ''GCPolicy'', rdb$config_value, NULL)),
                              MAX(IIF(rdb$config_name = ''ServerMode'', rdb$config_value, NULL))
                         FROM rdb$config WHERE rdb$config_name IN (''GCPolicy'', ''ServerMode'')'
      INTO policy, server_mode;
    IF (policy IS NULL) THEN
      problem = 'RDB$CONFIG shows GCPolicy only to an administrator';
    ELSE IF (LOWER(TRIM(policy)) <> 'cooperative'
             AND LOWER(TRIM(COALESCE(server_mode, 'Super'))) NOT IN
                   ('superclassic', 'threadedshared', 'classic', 'multiprocess')) THEN
      problem = 'the server runs GCPolicy = ' || TRIM(policy) || ' in ServerMode ' ||
                TRIM(COALESCE(server_mode, 'Super'));
  END
  ELSE IF (@PTBR_SEES_EVERY_ATTACHMENT@) THEN
  BEGIN
    IF (EXISTS(SELECT 1 FROM mon$attachments
                WHERE mon$system_flag = 1 AND mon$user = 'Garbage Collector')) THEN
      problem = 'the garbage collector runs in an attachment of its own here (GCPolicy combined or background)';
  END
  ELSE
    problem = 'on Firebird 3 only SYSDBA, the database owner or RDB$ADMIN can see the garbage collector ' ||
              'policy (if it is cooperative, run this as one of them)';
