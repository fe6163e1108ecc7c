/* ccores -zfe=Finputi -zbe=513init t.c t.asm: named far sections get their
   start and end labels and a DCLEAR entry each; FAR_DATA_S is for the
   far data outside them */
#pragma segment DATA=DATA
int __far plain;
#pragma segment FAR_DATA=FARA
int __far a1;
int __far a2;
#pragma segment FAR_DATA=FARB
int __far b1;
