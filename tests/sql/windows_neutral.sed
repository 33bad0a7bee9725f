# What a Windows isql prints in another form than a Linux one, written as
# Linux's isql writes it (sed -E). Its C runtime prints a DOUBLE PRECISION
# zero with one digit fewer: 0.00000000000000 for 0.000000000000000.
s/^([A-Z0-9_$]+ +)0\.00000000000000$/\10.000000000000000/
s/^([A-Z0-9_$]+ +)-0\.00000000000000$/\1-0.000000000000000/
