/* ccores -zfe=Finputi -zbe=513ramconst t.c t.asm: near constants get
   copies in CINIT, far ones not */
const int k = 7;
const char msg[] = "hi";
const int __far fk = 8;
int v = 1;
