int f(int a) { (a < 1, a); return a; }
int g(int a, int b) { int c; c = (a++ && b++, b); (a || b--, 1); return c; }
int h(int a) { return (a > 1, a == 5) ? 0 : 1; }
