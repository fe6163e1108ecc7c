/* ccores -zfe=Finputi -Ka2 t.c t.asm: every object word-aligned */
char c1;
int i1;
char c2 = 2;
long l1;
char c3;
int i2 = 4;
