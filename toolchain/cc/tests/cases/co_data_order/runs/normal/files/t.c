/* ccores -zfe=Finputi -zbe=alloc_normal t.c t.asm: in declaration order */
char c1;
int i1;
char c2 = 2;
long l1;
char c3;
int i2 = 4;
