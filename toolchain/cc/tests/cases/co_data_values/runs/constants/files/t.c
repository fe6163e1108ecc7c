/* ccores -zfe=Finputi t.c t.asm: constants stay in CONST with their
   names, without copies; far ones in CONST_ of the module */
const int k = 7;
const char msg[] = "hi";
const int __far fk = 8;
int v = 1;
