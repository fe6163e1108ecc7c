/* ARGS(none): t.i */
/* EXIT(none): 2 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 2 */
/* ARGS(pn): -hpn t.i */
/* EXIT(pn): 2 */
/* Symbols unused at their block's end (reported at their declaration),
   statements not reached, and the return checks at a function's end. */
long x, y, c, s;
signed int f(void) {
  signed int a;
  /* WARNING(m)@-1 8006: local variable `a' unused in function `f' */
  /* WARNING(pn)@-2 8006: local variable `a' unused in function `f' */
  x = 1;
  return 0;
}
signed int f2(void) {
  signed int a = 1;
  return 0;
}
signed int f3(void) {
  signed int v[2] = {1, 2};
  /* WARNING(m)@-1 8006: local variable `v' unused in function `f3' */
  return 0;
}
void g(signed int p) { }
/* WARNING(m)@-1 8501: parameter `p' unused in function `g' */
/* WARNING(pn)@-2 8501: parameter `p' unused in function `g' */
void g2(void) { static signed int s1; }
/* WARNING(m)@-1 8086: static variable `s1' has no initializer */
/* WARNING(m)@-2 8005: static variable `s1' unused in function `g2' */
/* WARNING(pn)@-3 8005: static variable `s1' unused in function `g2' */
void g3(void) { static signed int s2 = 1; }
/* WARNING(m)@-1 8005: static variable `s2' unused in function `g3' */
signed int h(void) {
  return 1;
  x = 2;
  /* WARNING(m)@-1 8601: statement not reached */
  /* WARNING(pn)@-2 8601: statement not reached */
  y = 3;
}
void k(void) {
  goto L;
  while (c) s = 1;
  /* WARNING(m)@-1 8604: loop not entered from the entry of loop */
  /* WARNING(pn)@-2 8604: loop not entered from the entry of loop */
L: ;
}
signed int n(void) { x = 1; }
/* WARNING(m)@-1 8502: non void type function `n' is expected to return value */
/* WARNING(pn)@-2 8502: non void type function `n' is expected to return value */
signed int b(void) { if (x) return; return 1; }
/* WARNING(m)@-1 8521: return nothing is used in function `b' */
/* WARNING(pn)@-2 8521: return nothing is used in function `b' */
/* WARNING(m)@-3 8500: both return nothing and return value are used in function `b' */
/* A switch left by a break goes on after its end. */
signed int sw(void) {
  switch (x) { case 1: break; default: return 1; }
  return 0;
}
/* A name used undeclared is entered for its block as implicit: its
   block's end reports it unless a later use read it. */
signed int u1(void) {
  x = undeclared1;
  /* ERROR@-1 4110: undeclared identifier `undeclared1' */
  return 0; }
/* ERROR(m)@-1 8098: local variable `undeclared1' is used but undeclared */
signed int u2(void) {
  x = undeclared2;
  /* ERROR@-1 4110: undeclared identifier `undeclared2' */
  return undeclared2; }
/* WARNING(m)@-1 8046: local variable `undeclared2' may be used before it is set */
/* A parameter read by an initializer alone is used. */
signed int r1(signed int p) { signed int b = p; return b; }
