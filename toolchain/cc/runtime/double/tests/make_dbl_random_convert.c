/* Writes the tables of tests/e2e/dbl_random_convert.c: drawn doubles in
 * and around the integer ranges with their truncated long, unsigned long,
 * int and unsigned int values, and drawn longs with the bits of their
 * double, as the host (gcc) computes them.
 *   gcc -O0 make_dbl_random_convert.c -o mk -lm && ./mk > rows */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

static uint64_t s = 0x2545F4914F6CDD1DULL;

static uint64_t next(void)
{
  s ^= s << 13;
  s ^= s >> 7;
  s ^= s << 17;
  return s;
}

static void word(double d)
{
  uint64_t u;
  memcpy(&u, &d, 8);
  printf("{0x%08lXUL, 0x%08lXUL}", (unsigned long)(u & 0xFFFFFFFFu), (unsigned long)(u >> 32));
}

int main(void)
{
  int i;
  printf("/* to long and unsigned long */\n");
  for (i = 0; i < 80; i++) {
    /* Magnitudes below 2^31 with fraction bits, both signs. */
    double d = ldexp((double)(int64_t)(next() >> 1) * (next() % 2 ? 1 : -1), -(int)(next() % 62) - 1);
    int32_t l;
    d = fmod(d, 2147483648.0);
    l = (int32_t)d;
    /* A negative value gives the bits of its long (the routines' rule). */
    printf("  {");
    word(d);
    printf(", %ldL, 0x%08lXUL},\n", (long)l, (unsigned long)(d < 0 ? (uint32_t)l : (uint32_t)d));
  }
  printf("/* to int and unsigned int */\n");
  for (i = 0; i < 40; i++) {
    double d = ldexp((double)(int64_t)(next() >> 1), -(int)(next() % 60) - 1);
    double u = fmod(d, 65536.0), k = fmod(d, 32768.0) * (next() % 2 ? 1 : -1);
    printf("  {");
    word(k);
    printf(", %d, ", (int)k);
    word(u);
    printf(", %uU},\n", (unsigned)u);
  }
  printf("/* from longs */\n");
  for (i = 0; i < 60; i++) {
    int32_t l = (int32_t)next();
    if (i % 3 == 1) l >>= next() % 31;
    printf("  {%ldL, ", (long)l);
    word((double)l);
    printf(", ");
    word((double)(uint32_t)l);
    printf("},\n");
  }
  return 0;
}
