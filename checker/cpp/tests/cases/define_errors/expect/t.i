# 1 "t.c"









int h =  1 ;

int line =  12 ;




