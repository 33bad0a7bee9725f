# What a call of tirar_acento costs in the engine, by declaration, in
# microseconds net per row (over a plain scan) of a table of 1 000 000 rows
# of VARCHAR(40) names of about 15 characters, embedded, best of 3 rounds,
# one run (2027-01-02) on this project's machines (15 cores, shared) of
#   PTBR_FIREBIRD_HOSTS=<4.0.7 tarball>:<5.0.4 tarball> \
#     scripts/bench-sql.sh --lengths "1024 4096 8191 16383 32765"
# ("tirar_acento udf" and "tirar_acento udr @<length>"). The migration's
# advice is written from these: udf=<the UDF edition>, <declared bytes>=<the
# UDR edition's texts of that many bytes> (a UTF8 character declares 4).
set(PTBR_COST_MAJORS 3 4 5)
set(PTBR_COSTS_3 "udf=4.84;1024=0.96;4096=1.21;8191=1.81;16383=3.60;32765=6.53")
set(PTBR_COSTS_4 "udf=3.13;1024=1.07;4096=1.32;8191=1.89;16383=3.77;32765=7.36")
set(PTBR_COSTS_5 "udf=3.24;1024=1.18;4096=1.40;8191=2.05;16383=3.71;32765=7.03")
