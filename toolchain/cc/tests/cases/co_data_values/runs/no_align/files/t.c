/* ccores -zfe=Finputi -zbe=513noalign -Ka2 t.c t.asm: no alignment lines */
int x = 1;
char c;
