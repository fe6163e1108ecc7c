void g(int a, int b);
void f(int v) { g(v + 1, v ? 2 : 3); }
long h(long a, int b, long c);
long k(int v, long w) { return h(w * 3, v > 0 ? v : -v, w + 1); }
