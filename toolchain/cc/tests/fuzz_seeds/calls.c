/* Calls with too few, too many or mismatched arguments, nested and undeclared calls, adjacent
   string literals, and built-ins whose names are declared only after use. */
void g(void); int h(int a, int b); int pr(const char *, ...); int (*fp)(int); struct t { int i; } o;
char *s; int v; wchar_t *w;
void f(void) { g(1); h(); h(1, 2, 3); pr("%d", 1.5f, v, g()); fp(2); k(3); h(o, 1); (fp)(h(h(1, 2), pr("x")));
  s = "ab" "" "cd" "e"; w = L"ab" L"c"; s = "x" L"y"; v = sizeof("ab" "cd"); __regload(3); __regload(3, v, v);
  __regstore(17, v); __DI(); __set_il(2); __set_vect(1, 0); v = strlen("abc"); strcpy(s, "abc"); v(1); }
int strlen(char *); void *memcpy(void *, const void *, unsigned); int printf(const char *, ...);
