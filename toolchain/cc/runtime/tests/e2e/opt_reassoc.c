/* Operations folded into an earlier one whose result only they read:
   constant chains that wrap around the type, shift chains with other
   work between, double negations and complements, and chains whose
   middle value is read twice or whose operand changes in between. */
volatile int vi = 30000, vn = -7, vs = 3;
volatile unsigned vu = 5;
volatile long vl = 100000L;
int g;

static int chain_add(int x) { int t = x - 3; return t + 10; }
static int chain_sub(int x) { int t = x + 3; return t - 10; }
static unsigned chain_usub(unsigned x) { unsigned t = x - 7; return t - 5; }
/* y sits between the two multiplications, so they are not adjacent. For -7, -21 * 5 is -105, and
   adding y = -6 gives -111. */
static int chain_mult(int x) { int t = x * 3; int y = x + 1; return t * 5 + y; }
static long chain_long(long x) { long t = x + 70000L; return t - 5L; }
static int chain_and(int x) { int t = x & 0x0FF0; return t & 0x00FF; }
static int chain_or(int x) { int t = x | 0x0100; return t | 0x0001; }
static int shifts(int x) { int t = x << 3; int y = x + 1; return (t << 4) + y; }
static int negations(int x, int y) { int t = -x; return -t + y; }
static int complements(int x) { int t = ~x; return ~t; }
/* In two's complement ~(-x) equals x - 1, so 3 gives 2. */
static int not_of_negation(int x) { int t = -x; return ~t; }
static int added_neg(int x, int y) { int t = -x; int u = y * 3; return t + u; }
static int sub_neg(int x, int y) { int t = -x; int u = y * 3; return u - t; }
static int repeated_and(int a, int b, int c) { int t = a & b; int u = c + 1; return (a & t) + u; }
static int repeated_or(int a, int b, int c) { int t = b | a; int u = c + 1; return (t | a) + u; }
/* x & ~x is 0 for any x, which leaves c + 1; the or in the next function gives -1 instead, which
   leaves c. */
static int and_complement(int x, int c) { int t = ~x; int u = c + 1; return (x & t) + u; }
static int or_complement(int x, int c) { int t = ~x; int u = c + 1; return (t | x) + u; }
/* t is needed again as a factor, so it must survive even if t + 10 is computed straight from x.
   For 5, t is 2 and the result is 12 * 2 = 24. */
static int read_twice(int x) { int t = x - 3; return (t + 10) * t; }
/* t must use g as it was before the store. With g = 1, t is -2 and the result is -2 + 10 + 100 =
   108; reading g again after the store would give 207. */
static int changed_between(void) { int t = g - 3; g = 100; return t + 10 + g; }

int main(void) {
  if (chain_add(vi) != 30007) return 1;
  /* 32764 + 10 is 32774, which wraps to -32762; adding the folded constant 7 to 32767 wraps to the
     same value. */
  if (chain_add(32767) != -32762) return 2;
  if (chain_sub(vn) != -14) return 3;
  if (chain_usub(vu) != 65529u) return 4;
  if (chain_mult(vn) != -111) return 5;
  if (chain_mult(vi) != (int)(30000u * 15u + 30001u)) return 6;
  if (chain_long(vl) != 169995L) return 7;
  if (chain_and(0x1234) != 0x0030) return 8;
  if (chain_or(vs) != 0x0103) return 9;
  if (shifts(vs) != 388) return 10;
  if (shifts(-1) != -128) return 11;
  if (negations(vn, vs) != -4) return 12;
  if (complements(vn) != -7) return 13;
  if (not_of_negation(vs) != 2) return 14;
  if (read_twice(vs) != 0 || read_twice(5) != 24) return 15;
  if (added_neg(vn, vs) != 16 || sub_neg(vn, vs) != 2) return 17;
  if (repeated_and(0x0F0F, 0x00FF, vs) != 0x0013 || repeated_or(0x0F00, 0x00F0, vs) != 0x0FF4) return 18;
  if (and_complement(vi, vs) != 4 || or_complement(vn, vs) != 3) return 19;
  /* changed_between reads this value and then overwrites g. */
  g = 1;
  if (changed_between() != 108) return 16;
  return 0;
}
