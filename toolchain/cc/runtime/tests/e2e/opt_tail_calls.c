/* Procedures that call themselves last, with the calls the loop may take
   over and those it may not: each prints its result. */
#include <stdio.h>

struct pair {
  int a, b;
};

int g;

int gcd(int a, int b) {
  if (b == 0) return a;
  return gcd(b, a % b);
}

/* The result is changed after the call: no loop. */
int fact(int n) {
  if (n <= 1) return 1;
  return n * fact(n - 1);
}

/* Swapped arguments: both are read before either is written. */
int swap(int a, int b, int n) {
  if (n == 0) return a * 10 + b;
  return swap(b, a, n - 1);
}

/* A long parameter of an int function keeps its high word. */
int high(long n, int k) {
  if (k == 0) return (int)(n >> 16);
  return high(n + 65536L, k - 1);
}

int sum_pair(struct pair p, int n) {
  if (n == 0) return p.a + p.b;
  p.a += n;
  return sum_pair(p, n - 1);
}

/* Each round's local is another object: its address may not be kept. */
int chain(int *up, int n) {
  int here = n + (up ? *up : 0);
  if (n == 0) return here;
  return chain(&here, n - 1);
}

/* Called with fewer arguments than it has: the second one is not read. */
int fewer();
int fewer(a, b) int a, b; {
  if (a <= 0) return 7;
  if (a > 100) return b;
  return fewer(a - 1);
}

static int keep(int v) {
  g = v + g;
  return v;
}

/* After the self call the copied body writes a global. */
int kept(int n) {
  if (n == 0) return 1;
  return keep(kept(n - 1));
}

void count(int n) {
  if (n <= 0) return;
  g += n;
  count(n - 1);
}

int main(void) {
  struct pair p = {1, 2};
  printf("gcd %d %d %d\n", gcd(1071, 462), gcd(17, 5), gcd(0, 9));
  printf("fact %d\n", fact(7));
  printf("swap %d %d\n", swap(1, 2, 3), swap(1, 2, 4));
  printf("high %d\n", high(0x12345L, 3));
  printf("pair %d\n", sum_pair(p, 3));
  printf("chain %d\n", chain(0, 4));
  printf("fewer %d\n", fewer(5));
  g = 0;
  printf("kept %d", kept(4));
  printf(" %d\n", g);
  g = 0;
  count(10);
  printf("count %d\n", g);
  return 0;
}
