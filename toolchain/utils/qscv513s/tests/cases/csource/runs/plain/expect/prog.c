/* qscv513s V30L03 TIME */
#pragma section DATA, attr=DATA
#pragma section CONST , attr=CONST
#pragma section DIRDATA, attr=DATA
#pragma section CODE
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
  .PROGRAM  PROG
  .DATA.H  X << 2
#pragma endasm
int y;
