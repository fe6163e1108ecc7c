/* Writes the table of tests/e2e/dbl_random.c: drawn operand pairs biased
 * toward the hard cases, with their sum, difference, product, quotient
 * and float conversion as the host (gcc, IEEE double) computes them.
 *   gcc -O0 make_dbl_random.c -o make_dbl_random && ./make_dbl_random > rows
 * The draw is the host test's (dbl_core_test.cpp) with another seed. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

static uint64_t s = 0x9E3779B97F4A7C15ULL;

static uint64_t next(void)
{
  s ^= s << 13;
  s ^= s >> 7;
  s ^= s << 17;
  return s;
}

static double operand(void)
{
  uint64_t u = next();
  double d;
  switch (next() % 8) {
    case 0: u &= 0x800FFFFFFFFFFFFFULL; break;
    case 1: u = (u & 0x800FFFFFFFFFFFFFULL) | ((uint64_t)(1003 + next() % 40) << 52); break;
    case 2: u = (u & 0x80000000000000FFULL) | ((uint64_t)(next() % 2047) << 52); break;
    case 3: u = (u & 0x8000000000000000ULL) | ((uint64_t)(next() % 2048) << 52) | (next() % 4); break;
    case 4: u |= 0x000FFFFFFFFFFF00ULL; break;
    default: break;
  }
  memcpy(&d, &u, 8);
  return d;
}

static void word(double d)
{
  uint64_t u;
  memcpy(&u, &d, 8);
  /* A NaN result is written as the one NaN the check accepts for any. */
  if (isnan(d)) u = 0x7FF8000000000000ULL;
  printf("{0x%08lXUL, 0x%08lXUL}", (unsigned long)(u & 0xFFFFFFFFu), (unsigned long)(u >> 32));
}

int main(void)
{
  int i;
  for (i = 0; i < 150; i++) {
    double a = operand(), b = operand();
    float f;
    uint32_t fb;
    if (next() % 4 == 0) b = a * (1 + (double)((int)(next() % 5) - 2) * 0x1p-52);
    if (next() % 3 == 0) b = ldexp(b, -(int)(next() % 60));
    f = (float)a;
    memcpy(&fb, &f, 4);
    if (isnan(f)) fb = 0x7FC00000u;
    printf("  {");
    word(a); printf(", "); word(b); printf(", "); word(a + b); printf(", "); word(a - b); printf(", ");
    word(a * b); printf(", "); word(a / b);
    printf(", 0x%08lXUL},\n", (unsigned long)fb);
  }
  return 0;
}
