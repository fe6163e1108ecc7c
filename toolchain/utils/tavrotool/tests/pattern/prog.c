/* Paints the stack below main's frame, runs work() and prints how many
   bytes of the stack, counted from its top, the run has touched. */
#include <stdio.h>
#include <string.h>

/* The start of the stack section; the stack grows down from its end. */
extern unsigned char __stack[];
#define STACK_BYTES 8192
#define PATTERN 0xA5

long scale(long x, int n);
long work(void);

static float blend(float a, float b) {
  float t[3];
  t[0] = a;
  t[1] = b * 0.5f;
  t[2] = t[0] * t[1] + 1.0f;
  return t[2];
}

static long mix(long v, int depth) {
  char copy[12];
  long r;
  memcpy(copy, &v, sizeof v);
  r = scale(v, depth) + (long)blend((float)v, 3.0f);
  return depth > 0 ? r + scale(r / 7, depth - 1) : r;
}

long work(void) { return mix(5L, 2) + scale(3L, 4); }

long scale(long x, int n) {
  long t[2];
  t[0] = x;
  t[1] = x * n;
  return t[0] / (t[1] ? t[1] : 1L) + t[1];
}

int main(void) {
  unsigned char anchor;
  unsigned char *p;
  unsigned i;
  long r;
  for (p = __stack; p < &anchor - 64; ++p) *p = PATTERN;
  r = work();
  for (i = 0; i < STACK_BYTES && __stack[i] == PATTERN; ++i) {
  }
  printf("%u %ld\n", STACK_BYTES - i, r);
  return 0;
}
