/* Recursive functions: in some the call is the last act, in others work is left after it or a
   local of the caller is still in use. */
struct pair {
  int a, b;
};

int g;

int gcd(int a, int b) {
  if (b == 0) return a;
  return gcd(b, a % b);
}

int fact(int n) {
  if (n <= 1) return 1;
  return n * fact(n - 1);
}

int swap(int a, int b, int n) {
  if (n == 0) return a * 10 + b;
  /* The arguments trade places, so both must be read before either parameter is overwritten. */
  return swap(b, a, n - 1);
}

int high(long n, int k) {
  if (k == 0) return (int)(n >> 16);
  return high(n + 65536L, k - 1);
}

int sum_pair(struct pair p, int n) {
  if (n == 0) return p.a + p.b;
  p.a += n;
  return sum_pair(p, n - 1);
}

int chain(int *up, int n) {
  int here = n + (up ? *up : 0);
  if (n == 0) return here;
  /* The callee reads here through up, so this frame must outlive the call. */
  return chain(&here, n - 1);
}

int fewer();
int fewer(a, b) int a, b; {
  if (a <= 0) return 7;
  if (a > 100) return b;
  /* No b is passed; a is at most 100 here, so the callee gets at most 99 and does not reach return
     b. */
  return fewer(a - 1);
}

static int keep(int v) {
  g = v + g;
  return v;
}

int kept(int n) {
  if (n == 0) return 1;
  return keep(kept(n - 1));
}

void count(int n) {
  if (n <= 0) return;
  g += n;
  count(n - 1);
}

