/* Old-style and prototype definitions, with parameters left undeclared, declared twice or unnamed,
   a body behind a function typedef, and functions defined again. */
f(a, b) char a; float b; { return a + b; }
int g(int x, ...) { return x; }
int h(a) int a; int b; { return a; }
int k(int a) int a; { return a; }
int m(int) { return 0; }
int f(void) { return 0; }
static long n(a, a, b) register int a; double b[]; int (*b)(void); { }
typedef int F(void);
F tf { }
auto int q(void) { }
int r(void); int r(a) int a; { return a; }
int s(a) char a; { return a; } int s(char);
int t(int __builtin_va_alist, ...) { }
struct st; struct st u(void) { }
