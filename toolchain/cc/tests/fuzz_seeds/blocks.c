/* Local scopes that hide a parameter and reuse a typedef name as an object, beside an old-style
   definition. */
int f(int a, char *b, ...) { static int s; extern int e; register int r; auto long l;
  int a; { int a; char b[a]; typedef int T; T t; { T T; } } struct L { int q : 3; unsigned : 0; } lv;
  int (*fp)(int) = 0; const int ci; volatile int vi; int arr[] = { 1, 2, 3 }; return s; }
int old(a, b) int a; char b; { return a + b; } void v(void) { extern int f(); }
