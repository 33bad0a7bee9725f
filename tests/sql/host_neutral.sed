# What differs between hosts in form only, written as 3.0 to 5.0 write it
# (sed -E). Firebird 6.0 names an object with its schema: in an error's
# context (-At function "PUBLIC"."STR", the others 'STR') and in a plan
# (PLAN ("PUBLIC"."CLIENTE" INDEX ("PUBLIC"."CLIENTE_BUSCA"))).
s/^(-At [a-z]+ )"PUBLIC"\."([^"]+)"/\1'\2'/
/^PLAN /s/"PUBLIC"\."([A-Z0-9_$]+)"/\1/g
