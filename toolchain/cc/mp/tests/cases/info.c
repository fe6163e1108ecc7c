/* Sums a member of a local structure in a counted loop and stores a total in a global. */
struct pair { int a; long b; };
int total;
int f(int n) {
  struct pair p;
  int i, s = 0;
  p.a = n;
  p.b = 2;
  for (i = 0; i < n; i++) s += p.a;
  total = s + (int)p.b;
  return s;
}
