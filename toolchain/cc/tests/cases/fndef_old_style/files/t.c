f(a) int a; int b; { }
int g(int a) int a; { }
h(a, b) int a; { }
k(a) int a; int a; { }
m(a) static int a; { }
n(a) register int a; { }
int p(s) char s[]; { }
int q(a) void a; { }
int r(a) int a = 1; { }
