/* The equal-compare loop written as a walk by byte offset over two int
   arrays, the offset dead after the loop: the walk level 4 may run
   through many elements per step. Equal arrays, arrays equal once 32 is
   read as 0, a difference in the last chunk or the last element, a bit
   beside 32, starts above 0 and walks too short for a whole chunk. */
#include <stdio.h>

#define N 120

/* Word-aligned arrays, so that the even starts may take 32-bit loads. */
static union {
  long align;
  int v[N];
} xs, ys;
#define x xs.v
#define y ys.v

static int same(const int *p, const int *q, int from, int end) {
  int o, a, b, r = 1;
  for (o = from; o < end; o += 2) {
    a = *(const int *)((const char *)p + o);
    b = *(const int *)((const char *)q + o);
    if (a == 32) a = 0;
    if (b == 32) b = 0;
    if (a != b) {
      r = 0;
      break;
    }
  }
  return r;
}

static void fill(void) {
  int i;
  for (i = 0; i < N; i++) x[i] = y[i] = (i * 7) % 50 + 1;
}

static void report(const char *what, int from, int to) {
  printf("%s %d..%d: %d\n", what, from, to, same(x, y, 2 * from, 2 * to));
}

int main(void) {
  int from;
  fill();
  report("equal", 0, N);
  x[10] = 32;
  y[10] = 0;
  y[11] = 32;
  x[11] = 0;
  x[12] = y[12] = 32;
  x[13] = y[13] = 0;
  report("mapped", 0, N);
  y[N - 1] = 3;
  report("last element", 0, N);
  report("short of it", 0, N - 1);
  /* A bound in bytes that is odd: the last element is in the walk, and
     one short of it it is not (from either alignment of the start). */
  for (from = 0; from < 4; from += 2)
    printf("odd bound from %d: %d %d\n", from, same(x, y, from, 2 * N - 1), same(x, y, from, 2 * N - 3));
  fill();
  y[N - 5] = 1;
  for (from = 0; from < 5; from++) report("last chunk", from, N);
  report("before it", 0, N - 5);
  fill();
  x[60] = 32 | 64;
  y[60] = 64;
  report("bit beside", 1, N);
  x[60] = -32768;
  y[60] = 0;
  report("sign bit", 3, N);
  fill();
  x[3] = 5;
  report("early", 0, N);
  report("after it", 4, N);
  report("one", 3, 4);
  report("ten", 4, 14);
  report("empty", 7, 7);
  return 0;
}
