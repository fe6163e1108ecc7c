/* ccores -zfe=Finputi -Ka4 t.c t.asm: alignment 4 is written as 2, the sizes
   rounded to 4; the objects sort with the words */
char c1;
int i1;
char c2 = 2;
long l1;
char c3;
int i2 = 4;
