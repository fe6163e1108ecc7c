/* ccores: -zmpa=u3 -zmpa=c1000 */
/* Loops closed by a compare, unrolled by three with the compares of the
   inner copies inverted into exits: floating ones meet NaN operands. */
#include <stdio.h>

static volatile double zero = 0.0;

static int below(const double* v, double limit) {
  int i = 0;
  while (v[i] < limit) ++i;
  return i;
}

static int at_most(const double* v, double limit) {
  int i = -1;
  do ++i;
  while (v[i] <= limit);
  return i;
}

static int not_above(const double* v, double limit) {
  int i = 0;
  while (!(v[i] > limit)) ++i;
  return i;
}

static int length(const char* s) {
  const char* p = s;
  while (*p) ++p;
  return (int)(p - s);
}

static double halve(double x, double stop) {
  while (x > stop) x = x / 2.0;
  return x;
}

int main(void) {
  double nan = zero / zero;
  double v[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1000};
  int k;
  for (k = 0; k < 11; ++k) {
    double saved = v[k];
    v[k] = nan;
    printf("%d: %d %d %d\n", k, below(v, 100.0), at_most(v, 100.0), not_above(v, 100.0));
    v[k] = saved;
  }
  printf("plain %d %d %d\n", below(v, 100.0), at_most(v, 6.5), not_above(v, 3.0));
  printf("nan limit %d %d\n", below(v, nan), at_most(v, nan));
  printf("length %d %d %d\n", length(""), length("ab"), length("abcdefghij"));
  printf("halve %.4f %.4f\n", halve(1000.0, 1.0), halve(3.0, 0.5));
  return 0;
}
