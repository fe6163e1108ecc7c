/*
 * Both routines step by pointer and return 0 when n <= 0.
 */
#include "filter.h"

int weighted_sum(const int *v, const int __far *w, int n) {
  int s = 0;
  while (n-- > 0) s += *v++ * *w++;
  return s;
}

int weight_total(const int __far *w, int n) {
  int s = 0;
  while (n-- > 0) s += *w++;
  return s;
}
