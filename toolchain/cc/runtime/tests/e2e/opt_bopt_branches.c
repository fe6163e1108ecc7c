/* Branches over gotos, complementary pairs, chains of empty blocks and
   the float compares they invert, NaN operands among them. */
#include <stdio.h>

static volatile double zero = 0.0;

static int over_goto(int a, int b) {
  int r = 0;
  if (a < b) goto L;
  goto M;
L:
  r += 1;
M:
  r += 10;
  return r;
}

static int pair(int x) {
  if (x == 1) goto L;
  if (x != 1) goto L;
  return -1;
L:
  return x * 2;
}

static int mirrored(int a, int b) {
  if (a < b) goto L;
  if (b <= a) goto L;
  return -1;
L:
  return a - b;
}

static int chain(int x) {
  int r = 3;
  if (x > 0) goto A;
  r = 4;
A:
  goto B;
B:
  goto C;
C:
  goto D;
D:
  return r + x;
}

/* Each float test in both arms, so that an inversion that lost the
   unordered case shows in the counts. */
static int float_tests(const double* v, int n, double t) {
  int below = 0, other = 0, i;
  for (i = 0; i < n; ++i) {
    if (v[i] < t) goto low;
    goto high;
  low:
    ++below;
    continue;
  high:
    ++other;
  }
  return below * 100 + other;
}

static int float_le(const double* v, int n, double t) {
  int count = 0, i;
  for (i = 0; i < n; ++i) {
    if (v[i] <= t) continue;
    count += i + 1;
  }
  return count;
}

static int float_pair(double x, double y) {
  if (x < y) goto L;
  if (x >= y) goto L;
  return 0;
L:
  return 1;
}

/* A loop that stops at the first NaN or value above the bound. */
static int nan_loop(const double* v, int n, double bound) {
  int i = 0;
  while (i < n && v[i] <= bound) ++i;
  return i;
}

int main(void) {
  double nan = zero / zero;
  double v[6] = {1.0, 5.0, 0.0, 3.0, 2.0, 7.0};
  int i;
  v[2] = nan;
  printf("over_goto %d %d %d\n", over_goto(1, 2), over_goto(2, 1), over_goto(3, 3));
  printf("pair %d %d %d\n", pair(1), pair(0), pair(-7));
  printf("mirrored %d %d %d\n", mirrored(1, 2), mirrored(5, 2), mirrored(4, 4));
  printf("chain %d %d\n", chain(5), chain(-2));
  printf("float_tests %d %d\n", float_tests(v, 6, 3.0), float_tests(v, 6, nan));
  printf("float_le %d %d\n", float_le(v, 6, 2.0), float_le(v, 6, nan));
  printf("float_pair %d %d %d\n", float_pair(1.0, 2.0), float_pair(2.0, 1.0), float_pair(nan, 1.0));
  printf("nan_loop %d %d\n", nan_loop(v, 6, 10.0), nan_loop(v, 2, 10.0));
  for (i = 0; i < 6; ++i) v[i] = nan;
  printf("all nan %d %d\n", float_tests(v, 6, 1.0), nan_loop(v, 6, 1.0));
  return 0;
}
