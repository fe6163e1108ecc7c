/* Old-style char and float parameters arrive as int and double, then are narrowed. */
f(a) char a; { }
g(a, b) float a; int b; { }
int h(int i) { }
