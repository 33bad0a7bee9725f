/* The comments these scripts store are Portuguese, written in UTF-8: read
   over an attachment of another charset they would be stored garbled. */
SET TERM ^;
EXECUTE BLOCK RETURNS (ptbr_udf VARCHAR(300)) AS
  DECLARE stop INTEGER;
BEGIN
  SELECT 'ptbr_udf: nothing was changed; this attachment''s charset is ' ||
         TRIM(c.rdb$character_set_name) ||
         ', and this script is written in UTF-8: run it again with -ch UTF8 (isql -user <user> -password <password> -ch UTF8 -i <script> <database>)'
    FROM mon$attachments a
    JOIN rdb$character_sets c ON c.rdb$character_set_id = a.mon$character_set_id
   WHERE a.mon$attachment_id = CURRENT_CONNECTION AND c.rdb$character_set_name <> 'UTF8'
    INTO ptbr_udf;
  IF (ptbr_udf IS NOT NULL) THEN
  BEGIN
    SUSPEND;
    stop = CAST('ptbr_udf: stopped, see above' AS INTEGER);
  END
END^
SET TERM ;^
