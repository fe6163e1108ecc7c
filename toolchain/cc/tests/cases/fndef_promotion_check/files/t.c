/* Combines narrow, empty and variadic parameter lists for the same function names. */
int p(char); int p(a) char a; { }
int q(); int q(char c) { }
int r(int, ...); int r();
int s(a) int a; { }
int s(int, ...);
int ok(int); int ok(a) int a; { }
