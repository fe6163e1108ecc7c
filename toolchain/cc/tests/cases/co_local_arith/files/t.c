/* ARGS(default): -zfe=Finputi -zdump=co -zdbg=Ab t.c t.asm */
/* EXIT(default): 0 */
/* ARGS(speed): -zfe=Finputi -zbe=speed -zdump=co -zdbg=Ab t.c t.asm */
/* EXIT(speed): 0 */
/* Multiplication, division and remainder by constants: a multiply by a
   power of two is a left shift, by 1 a move and by 0 the constant unless
   the operand is volatile; unsigned division and remainder are a right
   shift and a mask, signed ones the shift sequences under the speed
   setting only; a conversion between long and unsigned long is a move,
   one between int and unsigned int stays. */
volatile int vi;
volatile unsigned vu;
int mul8(int x) { return x * 8; }
int mul0(int x) { return 0 * x + x * 1; }
int mulv(void) { return vi * 0 + (int)(vu * 0); }
int mulneg(int x) { return x * -4 + x * 6; }
int sdiv(int x) { return x / 4; }
long ldiv2(long x) { return x / 2; }
int smod(int x) { return x % 8; }
int sodd(int x) { return x / -2 + x % 16384; }
unsigned umod(unsigned x) { return x % 8 + x / 16 + x / 1; }
unsigned tou(int i) { return (unsigned)i; }
long tol(unsigned long u) { return (long)u; }
