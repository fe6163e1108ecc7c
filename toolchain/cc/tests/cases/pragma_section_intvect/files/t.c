/* ARGS: -zfe=Finputi t.c */
/* EXIT: 2 */
/* Alignment is the vector table's own. */
#pragma section INTVECT,align=2
/* ERROR@-1 4245: #pragma section: align cannot be specified for INTVECT section. */
#pragma section INTVECT=VECTORS
int x;
