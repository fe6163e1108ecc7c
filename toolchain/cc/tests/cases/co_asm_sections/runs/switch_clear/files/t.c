/* ccores -zfe=Finputi -zbe=notsectattr t.c t.asm: without the section-attribute
   switch the objects' pragmas do not count, a section is written only
   when its number changes */
#pragma section CONST=ROMDATA,locate=0x8000
#pragma section INIT=RAMINIT,align=2
#pragma segment DATA=MYDATA
char a;
char b;
#pragma segment DATA=OTHER,attr=IO
char d;
const int k = 1;
int v = 2;
