/* ARGS: -zfe=Finputi t.c t.s */
/* EXIT: 1 */
/* The vector table is no segment. */
#pragma segment INTVECT
/* WARNING@-1 1328: #pragma segment: invalid sectionname specified */
#pragma segment DATA=MYDATA,attr=DATA
int x;
