/* ccores: -zmpa=X8 */
/* Pairs of operations merged with the one that reads both results:
   negations of a sum, shared operands of and and or, common factors,
   negated factors, redundant branches before a jump and compares of a
   sum with a constant; values chosen so that products and sums wrap. */
volatile int va = 300, vb = -7, vc = 250, vz = 0, vm = -1;
/* Too large for a 16-bit int, so the long checks fail if a merge drops the high word. */
volatile long vl = 100000L, vk = -3L;
volatile unsigned vu = 40000u;

static int neg_sum(int x, int y) { int t = -x; int u = -y; return t + u; }
static int neg_diff(int x, int y) { int t = -x; int u = -y; return t - u; }
static int or_and(int a, int b, int c) { return (a | b) & (a | c); }
static int and_or(int a, int b, int c) { return (a & b) | (c & a); }
static int factor_add(int a, int b, int c) { return a * b + a * c; }
static int factor_sub(int a, int b, int c) { return b * a - c * a; }
static int factor_const(int a, int b) { return a * 300 + b * 300; }
static unsigned factor_unsigned(unsigned a, unsigned b) { return a * 7u - b * 7u; }
static long factor_long(long a, long b, long c) { return a * b + c * a; }
static int neg_product(int x, int y) { int t = -x; int u = -y; return t * u; }
/* The two negations cancel across the multiplication by z. For 300, -7, 250, p is -75000, which
   wraps to -9464; times 7 that is -66248, which wraps to -712. */
static int neg_chain(int x, int y, int z) { int t = -x; int p = t * z; int u = -y; return p * u; }
static int neg_outward(int x, int y) { int u = y + 1; int t = -x; return u * t; }
static long neg_outward_long(long x, long y) { long u = y + 1L; long t = -x; return u * t; }
static int idents(int x) { return (x ^ 0) + (x & -1) + (x | 0); }
/* Every path reaches out, so the result is x + y whichever branch is taken. */
static int branches(int x, int y) {
  if (x < 3) goto out;
  if (y > 5) goto out;
  goto out;
out:
  return x + y;
}
/* Each compare owns one bit of r, so the sum tells which held. For 300, 303 < 10 fails, 296 > 2
   adds 2 and 301 == 301 adds 4, giving 6. */
static int cmp_sum(int x) { int r = 0; if (x + 3 < 10) r += 1; if (x - 4 > 2) r += 2; if (x + 1 == 301) r += 4; return r; }
/* 32768 does not fit a 16-bit int, so the compare is done in long. No int is below that bound:
   -32767 gives exactly -32768, which is not less. */
static int cmp_bound(int x) { return (x - 1) < -32768; }
/* The sum needs more than 16 bits. 100000 lands exactly on 170000 and must fail; 100001 is the
   first value to pass. */
static int cmp_long(long x) { return (x + 70000L) > 170000L; }

int main(void) {
  if (neg_sum(va, vb) != -293 || neg_sum(30000, 30000) != 5536) return 1;
  if (neg_diff(va, vb) != -307) return 2;
  if (or_and(0x0F00, 0x00F0, 0x0030) != 0x0F30 || and_or(0x0FF0, 0x00FF, 0x0F0F) != 0x0FF0) return 3;
  if (factor_add(va, vc, vb) != 7364) return 4;
  /* 250 * 300 + 7 * 300 is 77100, which wraps to 11564. */
  if (factor_sub(va, vc, vb) != 11564) return 5;
  if (factor_const(va, vc) != (int)(550u * 300u)) return 6;
  /* 21 - 280000 taken modulo 65536 is 47701. */
  if (factor_unsigned(3u, vu) != 47701u) return 7;
  if (factor_long(vl, vk, 1L) != -200000L) return 8;
  if (neg_product(va, vb) != -2100 || neg_product(vc, va) != 9464) return 9;
  if (neg_chain(va, vb, vc) != -712) return 10;
  if (neg_outward(va, vb) != 1800 || neg_outward(vc, va) != (int)(0u - 250u * 301u)) return 11;
  if (neg_outward_long(vl, vk) != 200000L) return 12;
  if (idents(vb) != -21 || idents(vz) != 0 || idents(vm) != -3) return 13;
  if (branches(va, vb) != 293 || branches(vz, vz) != 0) return 14;
  if (cmp_sum(va) != 6 || cmp_sum(vb) != 1 || cmp_sum(vz) != 1) return 15;
  if (cmp_bound(vm) != 0 || cmp_bound(-32767) != 0) return 16;
  if (cmp_long(vl) != 0 || cmp_long(100001L) != 1) return 17;
  return 0;
}
