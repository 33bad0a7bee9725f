  /* Every attachment but this one, named in `reasons`: the engine cannot
     switch a function under a live attachment (one that was open before the
     switch and then called a procedure that uses it took the server down). */
  IF (@PTBR_SEES_EVERY_ATTACHMENT@) THEN
  BEGIN
    SELECT LIST('attachment ' || a.mon$attachment_id || ' of ' || TRIM(a.mon$user) ||
                COALESCE(' from ' || TRIM(a.mon$remote_address), '') ||
                COALESCE(' (' || TRIM(a.mon$remote_process) || ')', ''), ', ')
      FROM mon$attachments a
     WHERE a.mon$attachment_id <> CURRENT_CONNECTION AND COALESCE(a.mon$system_flag, 0) = 0
      INTO found;
    IF (found IS NOT NULL) THEN
      reasons = reasons || '; other attachments are open: ' || found ||
        '; the engine cannot switch a function under a live attachment: disconnect them,' ||
        ' or put the database in single-user mode (gfix -shut single -force 0 <database>,' ||
        ' with -user and -password, or ISC_USER and ISC_PASSWORD), run this again,' ||
        ' then gfix -online <database>';
  END
  ELSE
    reasons = reasons || '; only SYSDBA, the database owner or RDB$ADMIN see every attachment: run it as one of them';
