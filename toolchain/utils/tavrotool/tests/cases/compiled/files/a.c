/*
 * Calls scale both from main and through twice, which copies its argument.
 */
#include <string.h>

long scale(long x, int n);

static long twice(long v) {
  char copy[8];
  memcpy(copy, &v, sizeof v);
  return scale(v, 2);
}

int main(void) {
  float f = 1.5f;
  long r = twice(3L) + scale(4L, 5);
  return (int)(r + (long)(f * 2.0f));
}
