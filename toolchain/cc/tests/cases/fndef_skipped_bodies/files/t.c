void f(void) { }
void f(void) { int a; a = 1; if (a) { a = 2; } }
int g(void) { return 1; }
int h(void) { return x; }
int o(a) int a; { return a; }
int o(a) int a; { int b; b = 1; { b = 2; } return b; }
int k(void) { return y; }
int v { int a; a = 1; }
int m(void) { return z; }
void f(void) {
