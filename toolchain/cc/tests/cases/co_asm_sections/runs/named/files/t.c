/* ccores -zfe=Finputi t.c t.asm: two objects of one named section in a row
   give one .SECTION; the unit's pragmas rename, locate and align */
#pragma section CONST=ROMDATA,locate=0x8000
#pragma section INIT=RAMINIT,align=2
#pragma segment DATA=MYDATA
char a;
char b;
#pragma segment DATA=OTHER,attr=IO
char d;
const int k = 1;
int v = 2;
