/* The UDR edition's declaration of one of the seven functions (f, its row of
   RDB$FUNCTIONS): the routine of its own name in the module ptbr_udr (false,
   never NULL, for any other function). */
(TRIM(COALESCE(f.rdb$entrypoint, '')) = 'ptbr_udr!' || LOWER(TRIM(f.rdb$function_name)))
