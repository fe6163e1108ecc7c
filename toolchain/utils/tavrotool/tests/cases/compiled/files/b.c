/* Holds both terms in a local array; a zero product divides by 1. */
long scale(long x, int n) {
  long t[2];
  t[0] = x;
  t[1] = x * n;
  return t[0] / (t[1] ? t[1] : 1L) + t[1];
}
