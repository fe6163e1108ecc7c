/* ARGS: -zfe=Finputi -O -K2 -zbe=be1=1 t.c t.asm */
/* EXIT: 0 */
/* Control and results: a switch becomes a jump through its table, whose
   entries and default are marked as jump targets; a goto and a compare
   and branch jump to their blocks; returns of char, long, float and int
   values go to A, a double to the caller's return area and a structure
   is copied there; inline assembly loads its read operands into A before
   the text and stores A to its written ones after it; negation of an int
   is a subtraction from 0, of a double a umin. */
struct P { int x; int y; };
struct P gp;
int x;
int buf[4];
int table(int v)
{
  switch (v) {
  case 1: x = 1; break;
  case 2: x = 5; break;
  case 3: x = 7; break;
  case 4: x = 2; break;
  case 5: x = 9; break;
  case 6: x = 4; break;
  default: x = 0;
  }
  return x;
}
void jump(int *p) { if (*p < 3) goto out; *p = 0; out: return; }
char rc(char c) { return c; }
long rl(long l) { return l + 1; }
float rf(float f) { return f; }
double rd(double d) { return d; }
struct P rs(void) { return gp; }
void asm_ops(void)
{
  asm("MOV A,{x}");
  asm("MOVW [x],A");
  asm("LEA {& buf}");
}
int neg(int a) { return -a + ~a; }
double negd(double d) { return -d; }
