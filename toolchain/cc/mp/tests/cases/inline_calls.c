/* Small functions called directly, recursively, through a pointer, with a structure by value and
   through an old-style definition. */
struct pair {
  int a, b;
};
int g;
int table[4] = {3, 1, 4, 1};
int pick(int a, int b) {
  int scale = 3;
  if (a > b) return a - b;
  if (a == b) return scale;
  return b * scale;
}
int odd(int n);
int even(int n) { return n == 0 ? 1 : odd(n - 1); }
int odd(int n) { return n == 0 ? 0 : even(n - 1); }
int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }
int sum_pair(struct pair p) { return p.a * 10 + p.b; }
int inc(int v) { return v + 1; }
int twice(int (*f)(int), int v) { return f(f(v)); }
int fewer();
int fewer(a, b) int a, b; { return a + 1; }
/* pick(v, v) fails a > b and meets a == b, so its value is 3 for any v. */
int use_pick(int v) { return pick(v, 1) + pick(v, v); }
int use_even(int v) { return even(v) + fib(v); }
int use_pair(struct pair p) { return sum_pair(p) + inc(p.a); }
int use_twice(int v) { return twice(inc, v) + inc(v); }
/* fewer is called with one argument and with two; its body reads a alone. */
int use_fewer(int v) { return fewer(v) + fewer(v, 2); }
