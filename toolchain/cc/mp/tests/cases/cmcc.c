/* Sums of the same terms in different orders inside a loop, and p * q computed on both sides of a
   branch that leaves p and q alone. */
int sums(int a, int b, int c, int n) {
  int s = 0, i;
  for (i = 0; i < n; i++) {
    s += (b + a) + c;
    s += (a + c) + b;
    s += i + a + b;
  }
  return s;
}
int dominated(int p, int q, int n) {
  int x, y, m = n + 1;
  x = p * q;
  if (m > 4) m = m * 3;
  y = p * q;
  return x + y + m;
}
