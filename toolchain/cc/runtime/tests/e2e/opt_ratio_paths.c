/* A compare loop that maps 32 to 0 in both values before testing them
   for equality: equal values, a 32 against a 0, a 0 against a 32 and the
   unequal pairs around them each decide the loop as written. */
#include <stdio.h>

static int run_equal(const short *x, const short *y, int n) {
  int i, a, b;
  for (i = 0; i < n; i++) {
    a = x[i];
    b = y[i];
    if (a == 32) a = 0;
    if (b == 32) b = 0;
    if (a != b) break;
  }
  return i;
}

struct pair {
  short x[6], y[6];
};

static const struct pair cases[] = {
    {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},       /* all equal */
    {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 9, 5, 6}},       /* a != b, neither 32 */
    {{32, 32, 7, 32, 1, 1}, {0, 32, 7, 5, 1, 1}},   /* 32 against 0, then 32 against 5 */
    {{0, 0, 32, 8, 1, 1}, {32, 0, 0, 32, 1, 1}},    /* 0 against 32, then 8 against 32 */
    {{32, 0, 32, 0, 32, 4}, {0, 32, 32, 0, 0, 32}}, /* mapped pairs, then 4 against 32 */
    {{-1, 32, 0, 0, 0, 0}, {-1, 1, 0, 0, 0, 0}},    /* 32 against 1 */
};

int main(void) {
  unsigned k;
  int start;
  for (k = 0; k < sizeof cases / sizeof cases[0]; ++k)
    for (start = 0; start < 3; ++start)
      printf("%u %d: %d\n", k, start, run_equal(cases[k].x + start, cases[k].y + start, 6 - start));
  return 0;
}
