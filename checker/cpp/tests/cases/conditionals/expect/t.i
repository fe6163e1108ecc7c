# 1 "t.c"









int asserted;







int else_once;




# 10
int ten =  10 ;
# 20 "other.c"
int twenty =  20 ; char *name = "other.c";

