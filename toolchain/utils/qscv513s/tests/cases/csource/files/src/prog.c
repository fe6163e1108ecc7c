#pragma section DVAR, attr=DSEG
#pragma section CCONST, attr=DSEG
#pragma section DIRVAR, attr=DSEG
#pragma section CSEG
#pragma segment X
int x; /* __asm here is in a comment */
int my__asm(int);
#define LONG_MACRO(a) \
#pragma asm
void f(void)
{
  __asm("  NAME PROG");
  __asm ( "\tDB\t1,2" );
}
#pragma asm
  NAME  PROG
  DW  X SHL 2
#pragma endasm
int y;
