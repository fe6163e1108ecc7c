/* ccores -zfe=Finputi t.c t.asm: allocation mode 1 (the default) writes
   the word-aligned objects first, then the byte-aligned ones, each group
   in reverse order */
char c1;
int i1;
char c2 = 2;
long l1;
char c3;
int i2 = 4;
