# 1 "t.c"


# 1 "inc dir/h.h" 1
int from_inc_dir;
# 4 "t.c" 2
char *name =  "a b" ; 

int cpu;

