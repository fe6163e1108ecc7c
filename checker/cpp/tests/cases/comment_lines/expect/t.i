# 1 "t.c"


int a;   int b;


int c =  6 ;
char *s = "joined";

int d =  9 ;


int e =  1 + 2 ;
