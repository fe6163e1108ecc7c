/* The equal-compare loop over two int arrays long enough for chunks of
   many elements: equal arrays, arrays equal once 32 is read as 0, a
   difference in the last chunk or the last element, and walks that start
   above 0 or end short of the arrays. */
#include <stdio.h>

#define N 120

static int x[N], y[N];

static int first_difference(const int *p, const int *q, int from, int to) {
  int i, a, b, found = -1;
  for (i = from; i < to; i++) {
    a = p[i];
    b = q[i];
    if (a == 32) a = 0;
    if (b == 32) b = 0;
    if (a != b) {
      found = i;
      break;
    }
  }
  return found;
}

static void fill(void) {
  int i;
  for (i = 0; i < N; i++) x[i] = y[i] = (i * 7) % 50;
}

static void report(const char *what, int from, int to) {
  printf("%s %d..%d: %d\n", what, from, to, first_difference(x, y, from, to));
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
  report("mapped", 0, N);
  y[N - 1] = 3;
  report("last element", 0, N);
  report("short of it", 0, N - 1);
  fill();
  y[N - 5] = 1;
  for (from = 0; from < 5; from++) report("last chunk", from, N);
  x[N - 5] = 1;
  x[N - 6] = 32;
  y[N - 6] = 33;
  report("bit beside", 2, N);
  x[3] = 5;
  report("early", 0, N);
  report("after it", 4, N);
  report("empty", 7, 7);
  return 0;
}
