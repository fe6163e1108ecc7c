/* ARGS(none): t.i */
/* EXIT(none): 2 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 2 */
/* ARGS(pa): -hpa t.i */
/* EXIT(pa): 2 */
/* ARGS(pn): -hpn t.i */
/* EXIT(pn): 2 */
/* Parameters, definitions, functions declared in blocks and
   redeclarations: the checks under their items, no notes after a
   redeclaration, no format checks. */
struct S { long a; };
long f(void v);
/* WARNING(m)@-1 8507: void type parameter name `v' is ignored */
long g(const void);
fi() { return 0; }
/* WARNING(m)@-1 8527: function `fi' is implicity returns `int' */
long h(a, b) long b; { return a + b; }
/* WARNING(m)@-1 8518: parameter identifier `a' is implicitly declared as `int' */
long k(c) signed char c; { return c; }
/* WARNING(pa)@-1 9959: parameter is extended to verbose type */
/* WARNING(m)@-2 8934: different object size */
long s(struct S x) { return x.a; }
/* WARNING(pn)@-1 9904: parameter `x' is struct/union */
long blocks(void) {
  extern long e(void);
  /* WARNING(m)@-1 8529: extern function `e' declared in block */
  static long t(void);
  /* WARNING(m)@-1 8528: storage class specifier `static' is specified for function `t' declared in block */
  /* WARNING(m)@-2 8018: static function `t' is used but not defined */
  return e() + t();
}
long p(long a) { long a = 1; return a; }
/* WARNING(m)@-1 8522: parameter `a' cannot be redeclared in function body */
/* WARNING(m)@-2 8501: parameter `a' unused in function `p' */
/* WARNING(pn)@-3 8501: parameter `a' unused in function `p' */
long p2(long a) { { long a = 1; return a; } }
/* WARNING(m)@-1 8501: parameter `a' unused in function `p2' */
/* WARNING(pn)@-2 8501: parameter `a' unused in function `p2' */
long q(long);
long q(char);
/* WARNING(m)@-1 8505: type mismatch in function prototype: parameter 1 */
/* ERROR@-2 4086: redeclaration of `q' */
/* ERROR(m)@-3 8910: incompatible types between `long  F(long)' and `long  F(char)' */
long printf(const char *, ...);
/* WARNING@-1 1091: redeclaration of `printf' */
/* WARNING(m)@-2 8910: incompatible types between `int  F(const char *,...)' and `long  F(const char *,...)' */
void pf(void) { printf("%d %s\n", 1L); }
enum { BIG = 70000 };
/* A list without prototype never agrees with a prototype. */
long w();
long w(long);
/* WARNING(m)@-1 8503: type mismatch in function prototype */
/* ERROR@-2 4086: redeclaration of `w' */
/* ERROR(m)@-3 8910: incompatible types between `long  F()' and `long  F(long)' */
long w2();
long w2();
/* A call of a name not declared declares it. */
long calls(void) { return undeclared2(2); }
/* WARNING@-1 1132: implicitly function declared `undeclared2': assumed return `int' */
/* WARNING(pn)@-2 8540: call function without prototype declaration: `undeclared2' */
/* WARNING(m)@-3 8934: different object size */
/* A name declared again as another kind: the redeclaration error alone. */
typedef long TL;
long TL;
/* ERROR@-1 4086: redeclaration of `TL' */
long EN;
enum { EN };
/* ERROR@-1 4086: redeclaration of `EN' */
