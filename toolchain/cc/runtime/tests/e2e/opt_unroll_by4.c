/* ccores: -zmpa=u4 */
/* Counted loops unrolled by four: a store per element, a sum split over
   accumulators, a float sum, a loop of one operation and counts that
   four does not divide. */
#include <stdio.h>

static int a[100];
static long wide[40];
static float f[64];

static void fill(void) {
  int i;
  for (i = 0; i < 100; ++i) a[i] = i * 3 - 50;
}

static int sum(void) {
  int i, s = 0;
  for (i = 0; i < 100; ++i) s += a[i];
  return s;
}

static int diff(void) {
  int i, s = 1000;
  for (i = 0; i < 100; ++i) s -= a[i];
  return s;
}

static long sum_wide(void) {
  int i;
  long s = 0;
  for (i = 0; i < 40; ++i) wide[i] = 100000L * i;
  for (i = 0; i < 40; ++i) s += wide[i];
  return s;
}

/* Terms whose rounding depends on the order they are added in. */
static float fsum(void) {
  int i;
  float s = 0.0f;
  for (i = 0; i < 64; ++i) f[i] = (i % 2) ? 1.0e7f : 0.3f;
  for (i = 0; i < 64; ++i) s += f[i];
  return s;
}

static int one_op(void) {
  int i, n = 0;
  for (i = 0; i < 8; ++i) ++n;
  return n;
}

/* Read back beside the sum: no accumulator may be split off. */
static int sum_seen(int* out) {
  int i, s = 0;
  for (i = 0; i < 12; ++i) {
    s += a[i];
    out[i] = s;
  }
  return s;
}

static int odd_counts(void) {
  int i, s = 0;
  for (i = 0; i < 10; ++i) s += a[i] * 2;
  for (i = 0; i < 9; ++i) s += a[i + 1];
  for (i = 0; i < 1; ++i) s += 7;
  return s;
}

int main(void) {
  int seen[12], i, check = 0;
  fill();
  printf("sum %d diff %d\n", sum(), diff());
  printf("wide %ld\n", sum_wide());
  printf("fsum %.1f\n", (double)fsum());
  printf("one_op %d\n", one_op());
  printf("seen %d", sum_seen(seen));
  for (i = 0; i < 12; ++i) check = check * 3 + seen[i];
  printf(" %d\n", check);
  printf("odd %d\n", odd_counts());
  printf("a %d %d %d %d\n", a[0], a[1], a[98], a[99]);
  return 0;
}
