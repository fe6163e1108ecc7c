/* ccores: -x40 */
/* Small procedures copied into their callers, and the calls that stay
   calls: each line prints what the calls gave. */
#include <stdio.h>

struct pair {
  int a, b;
};

int g;
int table[4] = {3, 1, 4, 1};

/* Several returns, and a local that is only read. */
int pick(int a, int b) {
  int scale = 3;
  if (a > b) return a - b;
  if (a == b) return scale;
  return b * scale;
}

/* The result is often not used; the parameter is changed. */
int bump(int n) {
  n += 2;
  g += n;
  return g;
}

/* Calls its neighbour, which calls it back: no copy goes on forever. */
int odd(int n);
int even(int n) { return n == 0 ? 1 : odd(n - 1); }
int odd(int n) { return n == 0 ? 0 : even(n - 1); }

int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

int sum_pair(struct pair p) { return p.a * 10 + p.b; }

int twice(int (*f)(int), int v) { return f(f(v)); }
int inc(int v) { return v + 1; }

/* Read through the argument's address, and a global argument. */
int at(int *p, int i) { return p[i]; }
long widen(long v) { return v * 65536L + 1; }

int nest3(int v) { return pick(v, 2) + inc(v); }
int nest2(int v) { return nest3(v) * 2; }
int nest1(int v) { return nest2(v) + nest2(v + 1); }

int main(void) {
  struct pair p = {4, 5};
  int i, s = 0;
  printf("pick %d %d %d\n", pick(9, 4), pick(2, 2), pick(1, 5));
  for (i = 0; i < 4; i++) s += pick(table[i], i);
  printf("loop %d\n", s);
  g = 0;
  bump(1);
  bump(g);
  printf("bump %d %d\n", g, bump(0));
  printf("even %d %d odd %d\n", even(4), even(7), odd(5));
  printf("fib %d\n", fib(10));
  printf("pair %d\n", sum_pair(p));
  printf("twice %d %d\n", twice(inc, 5), inc(inc(0)));
  printf("at %d %d\n", at(table, 2), at(&g, 0));
  printf("widen %ld\n", widen(g));
  printf("nest %d\n", nest1(5));
  return 0;
}
