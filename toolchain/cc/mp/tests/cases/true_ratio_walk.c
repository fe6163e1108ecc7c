/* Walks p and q by a byte offset in steps of 2, with 32 counted as 0, and returns 0 once a pair
   differs, otherwise 1. */
int same(const int *p, const int *q, int n) {
  int o, a, b, r = 1;
  for (o = 0; o < n; o += 2) {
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
