(EXISTS(SELECT 1 FROM rdb$database WHERE COALESCE(rdb$character_set_name, 'NONE') IN ('NONE', '@CHARSET@'))
          AND NOT EXISTS(SELECT 1 FROM rdb$relation_fields rf
                           JOIN rdb$relations r ON r.rdb$relation_name = rf.rdb$relation_name
                           JOIN rdb$fields fd ON fd.rdb$field_name = rf.rdb$field_source
                           JOIN rdb$character_sets cs ON cs.rdb$character_set_id = fd.rdb$character_set_id
                          WHERE COALESCE(r.rdb$system_flag, 0) = 0 AND r.rdb$view_blr IS NULL
                            AND r.rdb$relation_name NOT STARTING WITH 'PTBR_UDF$'
                            AND (fd.rdb$field_type IN (14, 37) OR (fd.rdb$field_type = 261 AND fd.rdb$field_sub_type = 1))
                            AND cs.rdb$character_set_name NOT IN ('NONE', 'ASCII', '@CHARSET@')))
