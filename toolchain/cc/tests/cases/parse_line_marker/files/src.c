# 25 "a.c"
int x = 09;
