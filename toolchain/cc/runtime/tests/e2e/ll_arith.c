/* ccores: -zfe=Llonglong */
/* limit: 60000000 */
/* The 64-bit long long (-zfe=Llonglong) against the answers ll_cases.py
 * computed on the host: sums, differences, products, quotients and
 * remainders of both signednesses, the bitwise operations, negation,
 * compares, shifts by 0 to 63; then constants, a long long in a
 * structure, as argument, result and initialised global. Each wrong
 * result prints its table, row and operation; the exit status is the
 * number of them (at most 100). */
#include <stdio.h>

/* Operands and expected results are held as unsigned bit patterns, and the signed operators get
   theirs through casts, so one table row serves both signednesses. Each check function walks its
   rows or fixed values and ends in wrong(), either through same() or directly. The failures
   counter is the only state the checks change, and main returns it. */
typedef long long ll;
typedef unsigned long long ull;

struct pair {
  ull a, b, sum, diff, prod, and_, or_, xor_, neg, not_, quot, rem, uquot, urem;
  /* Signed and unsigned order of a and b, as -1, 0 or 1. */
  int cmp, ucmp;
};
struct shift {
  ull a;
  int n;
  ull left, right, uright;
};
struct convert {
  ull v;
  unsigned char c;
  unsigned int i;
  unsigned long l;
  ull d, ud;
  unsigned long f, uf;
};
struct from_double {
  ull bits, v;
};
struct from_float {
  unsigned long bits;
  ull v;
};

#include "ll_cases.h"

/* Works on true arrays only; a pointer would give a wrong count. */
#define ROWS(t) (sizeof t / sizeof t[0])

static int failures;

static void wrong(const char *table, unsigned row, int op)
{
  /* Past the limit a mismatch is neither counted nor printed. */
  if (failures < 100) {
    ++failures;
    printf("%s row %u op %d\n", table, row, op);
  }
}

static void same(const char *table, unsigned row, int op, ull got, ull want)
{
  if (got != want) wrong(table, row, op);
}

static int sign_of(int c) { return c < 0 ? -1 : c > 0; }

static int compare(ll a, ll b) { return a < b ? -1 : a > b ? 1 : 0; }
static int ucompare(ull a, ull b)
{
  int c = 0;
  if (a < b) c = -1;
  if (a > b) c = 1;
  /* Cross-checks the other four relations against c. Any disagreement yields 99, a value the steps
     above cannot produce, so the caller's comparison fails. */
  if ((a <= b) != (c <= 0) || (a >= b) != (c >= 0) || (a == b) != (c == 0) || (a != b) != (c != 0)) c = 99;
  return c;
}

static void check_pairs(void)
{
  unsigned i;
  for (i = 0; i < ROWS(pairs); ++i) {
    const struct pair *p = &pairs[i];
    ll a = (ll)p->a, b = (ll)p->b;
    ull ua = p->a, ub = p->b;
    same("pairs", i, 1, (ull)(a + b), p->sum);
    same("pairs", i, 2, (ull)(a - b), p->diff);
    same("pairs", i, 3, (ull)(a * b), p->prod);
    same("pairs", i, 4, ua & ub, p->and_);
    same("pairs", i, 5, ua | ub, p->or_);
    same("pairs", i, 6, ua ^ ub, p->xor_);
    same("pairs", i, 7, (ull)-a, p->neg);
    same("pairs", i, 8, ~ua, p->not_);
    /* The four divisions need a nonzero b in every row, since C leaves division by zero undefined. */
    same("pairs", i, 9, (ull)(a / b), p->quot);
    same("pairs", i, 10, (ull)(a % b), p->rem);
    same("pairs", i, 11, ua / ub, p->uquot);
    same("pairs", i, 12, ua % ub, p->urem);
    /* Shares the expected value of operation 3: the low 64 bits of a product do not depend on
       signedness. */
    same("pairs", i, 13, ua * ub, p->prod);
    if (compare(a, b) != p->cmp) wrong("pairs", i, 14);
    if (ucompare(ua, ub) != p->ucmp) wrong("pairs", i, 15);
    /* For a < b the difference is 1 - 0 = 1, the negated cmp of -1; equal operands give 1 - 1 = 0. */
    if (sign_of((a <= b) - (a >= b)) != -p->cmp) wrong("pairs", i, 16);
    /* The operators with assignment. */
    {
      ll x = a;
      ull y = ua;
      /* Each step is undone by a later one or changes nothing, so x and y must end at their
         starting values. */
      x += b;
      x -= b;
      x *= 1;
      y ^= ub;
      y ^= ub;
      if (x != a || y != ua) wrong("pairs", i, 17);
    }
  }
}

static void check_shifts(void)
{
  unsigned i;
  for (i = 0; i < ROWS(shifts); ++i) {
    const struct shift *s = &shifts[i];
    ll a = (ll)s->a;
    same("shifts", i, 1, s->a << s->n, s->left);
    same("shifts", i, 2, (ull)(a >> s->n), s->right);
    same("shifts", i, 3, s->a >> s->n, s->uright);
  }
}

/* Constant shift counts and constant operands go through the same code. */
ull given = 0x8000000000000001ULL;

static void check_constants(void)
{
  ll v = (ll)given;
  /* The top bit falls off and bit 0 moves to bit 1, leaving 2. */
  same("constants", 0, 1, given << 1, 2ULL);
  same("constants", 0, 2, given << 63, 0x8000000000000000ULL);
  same("constants", 0, 3, (ull)(v >> 63), 0xFFFFFFFFFFFFFFFFULL);
  same("constants", 0, 4, given >> 32, 0x80000000ULL);
  /* The low half overflows, so the carry must reach the upper half. */
  same("constants", 0, 5, given + 0xFFFFFFFFULL, 0x8000000100000000ULL);
  /* v is -9223372036854775807; division truncates toward zero, giving -922337203685477580 and,
     below, remainder -7. */
  same("constants", 0, 6, (ull)(v / 10), 0xF333333333333334ULL);
  same("constants", 0, 7, (ull)(v % 10), 0xFFFFFFFFFFFFFFF9ULL);
  same("constants", 0, 8, given / 10, 0x0CCCCCCCCCCCCCCCULL);
  same("constants", 0, 9, given * 3, 0x8000000000000003ULL);
  /* The minimum is built by subtraction because 9223372036854775808 does not fit a long long. */
  same("constants", 0, 10, (ull)(-9223372036854775807LL - 1), 0x8000000000000000ULL);
  same("constants", 0, 11, 18446744073709551615ULL, 0xFFFFFFFFFFFFFFFFULL);
  same("constants", 0, 12, (ull)9223372036854775807LL, 0x7FFFFFFFFFFFFFFFULL);
  same("constants", 0, 13, sizeof(ll), 8);
  /* given < 1 must compare unsigned and v > -1 signed; the same bits would pass either test under
     the other signedness. */
  if (!(v < 0) || given < 1 || v > -1 || !(v != 0)) wrong("constants", 0, 14);
}

struct holder {
  char c;
  ll x;
  int i;
};

ll initialised = -81985529216486896LL; /* 0xFEDCBA9876543210 */
ull table[3] = {1, 0x100000000ULL, 0xFFFFFFFFFFFFFFFFULL};

static ll add3(ll a, int b, ll c) { return a + b + c; }
static ull twice(ull x) { return x * 2; }

static void check_objects(void)
{
  struct holder h;
  struct holder hs[2];
  h.c = 1;
  h.x = initialised;
  h.i = -2;
  /* x is aligned to 8, so padding follows c, and the tail after i is padded to keep array elements
     aligned. */
  same("objects", 0, 1, sizeof(struct holder), 24);
  same("objects", 0, 2, (ull)((char *)&h.x - (char *)&h), 8);
  same("objects", 0, 3, (ull)((char *)&hs[1] - (char *)&hs[0]), 24);
  same("objects", 0, 4, (ull)h.x, 0xFEDCBA9876543210ULL);
  /* The int -2 must be sign-extended for the sum to return to h.x. */
  same("objects", 0, 5, (ull)add3(h.x, h.i, 2), 0xFEDCBA9876543210ULL);
  /* 0x200000000 + 1 + all ones wraps back to 0x200000000. */
  same("objects", 0, 6, twice(table[1]) + table[0] + table[2], 0x200000000ULL);
  hs[1] = h;
  hs[1].x += 1;
  same("objects", 0, 7, (ull)hs[1].x, 0xFEDCBA9876543211ULL);
  /* 1 + -2 is -1, all bits set. */
  same("objects", 0, 8, (ull)h.c + (ull)(ll)h.i, 0xFFFFFFFFFFFFFFFFULL);
}

int main(void)
{
  check_pairs();
  check_shifts();
  check_constants();
  check_objects();
  return failures;
}
