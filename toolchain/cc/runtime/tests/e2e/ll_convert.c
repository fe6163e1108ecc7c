/* ccores: -zfe=Llonglong */
/* limit: 60000000 */
/* The 64-bit long long's conversions (-zfe=Llonglong) against the answers
 * ll_cases.py computed on the host: from and to every shorter integer
 * (sign- and zero-extension, truncation), to and from double and float
 * (rounded to nearest even; truncated toward zero). Each wrong result
 * prints its table, row and operation; the exit status is the number of
 * them (at most 100). */
#include <stdio.h>

typedef long long ll;
typedef unsigned long long ull;

struct pair {
  ull a, b, sum, diff, prod, and_, or_, xor_, neg, not_, quot, rem, uquot, urem;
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

#define ROWS(t) (sizeof t / sizeof t[0])

union dbl {
  ull bits;
  double d;
};
union flt {
  unsigned long bits;
  float f;
};

static int failures;

static void wrong(const char *table, unsigned row, int op)
{
  if (failures < 100) {
    ++failures;
    printf("%s row %u op %d\n", table, row, op);
  }
}

static void same(const char *table, unsigned row, int op, ull got, ull want)
{
  if (got != want) wrong(table, row, op);
}

/* The shorter integers widened: by their own signedness. */
static void check_widening(void)
{
  unsigned i;
  for (i = 0; i < ROWS(converts); ++i) {
    const struct convert *c = &converts[i];
    signed char sc = (signed char)c->c;
    unsigned char uc = c->c;
    int si = (int)c->i;
    unsigned int ui = c->i;
    long sl = (long)c->l;
    unsigned long ul = c->l;
    ll x;
    ull y;
    x = sc;
    same("widen", i, 1, (ull)x, (ull)(ll)sc);
    if ((ll)sc < 0 && (ull)x >> 63 == 0) wrong("widen", i, 2);
    y = uc;
    if (y > 255) wrong("widen", i, 3);
    x = si;
    if ((si < 0) != (x < 0) || (int)x != si || (x >> 16) != (si < 0 ? -1 : 0)) wrong("widen", i, 4);
    y = ui;
    if (y >> 16 || (unsigned int)y != ui) wrong("widen", i, 5);
    x = sl;
    if ((sl < 0) != (x < 0) || (long)x != sl || (x >> 32) != (sl < 0 ? -1 : 0)) wrong("widen", i, 6);
    y = ul;
    if (y >> 32 || (unsigned long)y != ul) wrong("widen", i, 7);
  }
}

static void check_narrowing(void)
{
  unsigned i;
  for (i = 0; i < ROWS(converts); ++i) {
    const struct convert *c = &converts[i];
    ll v = (ll)c->v;
    ull uv = c->v;
    unsigned char uc = (unsigned char)v;
    signed char sc = (signed char)uv;
    unsigned int ui = (unsigned int)v;
    int si = (int)uv;
    unsigned long ul = (unsigned long)v;
    long sl = (long)uv;
    if (uc != c->c || (unsigned char)sc != c->c) wrong("narrow", i, 1);
    if (ui != c->i || (unsigned int)si != c->i) wrong("narrow", i, 2);
    if (ul != c->l || (unsigned long)sl != c->l) wrong("narrow", i, 3);
    /* And back: the truncated values widened again. */
    if ((ll)si != (ll)(int)c->i || (ll)sl != (ll)(long)c->l) wrong("narrow", i, 4);
  }
}

static void check_reals(void)
{
  unsigned i;
  for (i = 0; i < ROWS(converts); ++i) {
    const struct convert *c = &converts[i];
    union dbl d;
    union flt f;
    d.d = (double)(ll)c->v;
    same("reals", i, 1, d.bits, c->d);
    d.d = (double)c->v;
    same("reals", i, 2, d.bits, c->ud);
    f.f = (float)(ll)c->v;
    same("reals", i, 3, f.bits, c->f);
    f.f = (float)c->v;
    same("reals", i, 4, f.bits, c->uf);
  }
  for (i = 0; i < ROWS(from_doubles); ++i) {
    union dbl d;
    d.bits = from_doubles[i].bits;
    same("doubles", i, 1, (ull)(ll)d.d, from_doubles[i].v);
  }
  for (i = 0; i < ROWS(from_udoubles); ++i) {
    union dbl d;
    d.bits = from_udoubles[i].bits;
    same("udoubles", i, 1, (ull)d.d, from_udoubles[i].v);
  }
  for (i = 0; i < ROWS(from_floats); ++i) {
    union flt f;
    f.bits = from_floats[i].bits;
    same("floats", i, 1, (ull)(ll)f.f, from_floats[i].v);
  }
}

/* Mixed operands: the usual arithmetic conversions widen the other
 * operand to long long. */
int minus_two = -2;
unsigned int big_word = 0xFFFF;
long minus_long = -70000L;
double half = 0.5;

static void check_mixed(void)
{
  ll x = 10;
  ull y = 10;
  same("mixed", 0, 1, (ull)(x + minus_two), 8);
  same("mixed", 0, 2, (ull)(x * minus_long), 0xFFFFFFFFFFF551A0ULL);
  same("mixed", 0, 3, y + big_word, 0x10009ULL);
  same("mixed", 0, 4, (ull)(x / minus_two), 0xFFFFFFFFFFFFFFFBULL);
  if (x + half != 10.5 || (ll)(x * 2.5) != 25) wrong("mixed", 0, 5);
  if (x < minus_two || !(x > minus_long) || y < big_word - 65530U) wrong("mixed", 0, 6);
}

int main(void)
{
  check_widening();
  check_narrowing();
  check_reals();
  check_mixed();
  return failures;
}
