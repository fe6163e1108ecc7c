/* ARGS: -zfe=Finputi t.c t.s */
/* EXIT: 1 */
/* A register bank left open is named at the end of the unit. */
#pragma register(2)
int x;
/* WARNING@+1 1375: `#pragma noregister' expected */
