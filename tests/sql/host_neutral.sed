# What differs between hosts in form only, written as 3.0 to 5.0 write it
# (sed -E). Firebird 6.0 names an object with its schema: in an error's
# context (-At function "PUBLIC"."STR", the others 'STR'), in a failed DDL
# statement and an exception's name (-CREATE INDEX "PUBLIC"."X" failed), in a plan
# (PLAN ("PUBLIC"."CLIENTE" INDEX ("PUBLIC"."CLIENTE_BUSCA"))).
s/^(-?At [a-z]+ )"PUBLIC"\."([^"]+)"\."([^"]+)"/\1'\2.\3'/
s/^(-?At [a-z]+ )"PUBLIC"\."([^"]+)"/\1'\2'/
s/^-([A-Z]+ [A-Z]+) "PUBLIC"\."([^"]+)" failed$/-\1 \2 failed/
s/^-"PUBLIC"\."([^"]+)"$/-\1/
/^PLAN /s/"PUBLIC"\."([A-Z0-9_$]+)"/\1/g
# A trigger's line and column move whenever the script that makes it is
# edited (the UDR edition's guard).
s/^(-?At trigger '[A-Z_]+') line: [0-9]+, col: [0-9]+$/\1/
# So do those of the package the guard calls.
s/^(-?At procedure 'PTBR_UDF\.[A-Z_]+') line: [0-9]+, col: [0-9]+$/\1/
# Firebird 4 and later name the user after a refused permission.
/^-Effective user is [A-Z_]+$/d
# So does the line of a script's EXECUTE BLOCK that stops it.
s/^(-At block) line: [0-9]+, col: [0-9]+$/\1/
# And the constraint and the table of a refused CHECK, and a domain's column.
s/^(Operation violates CHECK constraint )"([^"]+)"( on view or table )"PUBLIC"\."([^"]+)"$/\1\2\3\4/
s/^(validation error for column )"PUBLIC"\./\1/
# The file the engine looked for in a root's plugins/udr.
s|^-/.*/plugins/udr/libptbr_udr\.so: |-<root>/plugins/udr/libptbr_udr.so: |
# The migration's costs per call, measured on each engine (or not).
s/^(PTBR_UDF +ptbr_udf: on Firebird )[0-9]+ .*$/\1<n>: <the costs measured there>/
# The version of the engine that runs the replicas' check.
s/^(PTBR_UDF +ptbr_udf: Firebird )[0-9.]+(-[a-z]+)?; (.*[^ ]) *$/\1<version>; \3/
# Firebird 3 tells the policy by the garbage collector's own attachment;
# later ones name it and the server mode.
s/the garbage collector runs in an attachment of its own here \(GCPolicy combined or background\)/the server runs GCPolicy = combined in ServerMode Super/
