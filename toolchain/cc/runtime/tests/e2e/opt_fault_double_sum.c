/* A load through a stepped local pointer into a double sum stays in the
   loop: each pass reads the next element. */
#include <stdio.h>

static const double v[4] = {1.0, 2.0, 4.0, 8.0};

int main(void) {
  const double *p = v;
  int n = 4;
  double s = 0.0;
  while (n-- > 0) s += *p++;
  printf("%d\n", (int)s);
  return s != 15.0;
}
