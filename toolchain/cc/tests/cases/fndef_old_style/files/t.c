/* Old-style definitions with varied declaration lists. */
f(a) int a; int b; { }
int g(int a) int a; { }
h(a, b) int a; { }
k(a) int a; int a; { }
m(a) static int a; { }
n(a) register int a; { }
int p(s) char s[]; { }
int q(a) void a; { }
int r(a) int a = 1; { }
/* Parameter types adjust: a becomes int * and b a function pointer. */
int adjusted(a, b) int a[]; int b(void); { }
int listed_twice(a, a) { }
int not_listed(a) int b(void); { }
