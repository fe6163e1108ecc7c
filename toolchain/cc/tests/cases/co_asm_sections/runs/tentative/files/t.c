/* ccores -zfe=Finputi t.c t.asm: a tentative definition made before any
   #pragma segment stays in DATA when the unit ends under one */
int early;
#pragma segment DATA=LATE
int late;
