/* The UDR edition's declaration of one of the seven functions (f, its row of
   RDB$FUNCTIONS; or of a call's twin that an interrupted run left): the
   routine of its own name in the module ptbr_udr (false, never NULL, for any
   other function). */
(TRIM(COALESCE(f.rdb$entrypoint, '')) STARTING WITH 'ptbr_udr!'
 AND TRIM(f.rdb$function_name) IN (UPPER(SUBSTRING(TRIM(f.rdb$entrypoint) FROM 10)),
                                   '@PTBR_TWIN_PREFIX@' || UPPER(SUBSTRING(TRIM(f.rdb$entrypoint) FROM 10))))
