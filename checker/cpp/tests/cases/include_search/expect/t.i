# 1 "t.c"


# 1 "inc/h.h" 1
int from_inc;
# 4 "t.c" 2
int after;
# 1 "local.h" 1
int local;
# 6 "t.c" 2
