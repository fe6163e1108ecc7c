/* Function heads in old, variadic, unnamed and nested declarator forms. */
int f(a) char a; { }
static long g(int x, ...) { }
int unnamed(int, char c) { }
h(a, b) float a; { }
int (*fp(int n))(char) { }
