/* The UDF edition's declaration of one of the seven functions (f, its row of
   RDB$FUNCTIONS; or of one under the internal name that the rollback's PSQL
   functions call, or of a call's twin that an interrupted run left): the
   entry point of its own name, in ptbr_udf under any MODULE_NAME the engine
   loads it by (ptbr_udf, ptbr_udf.so, ptbr_udf.dll, a path ending in one of
   them; any case, as Windows takes it). Every script decides by this, and by
   owned_udr.sql, which functions are ptbr_udf's; a function of no module
   (PSQL) or of another one is false, never NULL. */
(LOWER(TRIM(COALESCE(f.rdb$module_name, ''))) SIMILAR TO '(%[/\])?ptbr!_udf(.so|.dll)?' ESCAPE '!'
 AND TRIM(f.rdb$function_name) IN (UPPER(TRIM(COALESCE(f.rdb$entrypoint, ''))),
                                   '@PTBR_UDF_INTERNAL_PREFIX@' || UPPER(TRIM(COALESCE(f.rdb$entrypoint, ''))),
                                   '@PTBR_TWIN_PREFIX@' || UPPER(TRIM(COALESCE(f.rdb$entrypoint, '')))))
