# 1 "t.c"










int pasted =  12 ;
char *quoted =  "\"a\\b\" 'c' + d" ;
char *expanded =   "ab x + 1"  ;
int minus =  - -1;
int self =  x + 1 ;
int later =   ( 3 * 2) ;
int split = 
 ( 4 * 2) ;
int twice =  ( ( 1 * 2) * 2) ;
int plain =  empty ;
int name_only = f + 1;
