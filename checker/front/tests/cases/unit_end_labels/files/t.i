/* ARGS(none): t.i */
/* EXIT(none): 2 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 2 */
/* ARGS(pn): -hpn t.i */
/* EXIT(pn): 2 */
/* ARGS(c): -hc t.i */
/* EXIT(c): 2 */
/* ARGS(t): -ht t.i */
/* EXIT(t): 2 */
/* The unit's end: statics and externs unused, static functions never
   defined, tags never completed; labels unreferred, defined twice, and
   every goto. */
static long unused_var;
/* WARNING(m)@-1 8066: static symbol `unused_var' unused */
/* WARNING(pn)@-2 8066: static symbol `unused_var' unused */
static long aid(void) { return 1L; }
/* WARNING(m)@-1 8089: static function `aid' unused */
/* WARNING(pn)@-2 8089: static function `aid' unused */
static long proto(void);
/* WARNING(m)@-1 8019: static function `proto' is declared but not defined */
static long called(void);
/* WARNING(m)@-1 8018: static function `called' is used but not defined */
extern long ext_obj;
/* WARNING(m)@-1 8085: symbol `ext_obj' unused */
extern long ext_obj2;
struct Fwd;
/* WARNING(m)@-1 8092: struct/union tag `Fwd' is not defined */
long use(void) { return called() + ext_obj2; }
void f(void) { L: ; }
/* WARNING(m)@-1 8602: label `L' is not referred in function `f' */
void f2(void) {
  L2: ;
}
/* WARNING(m)@-2 8602: label `L2' is not referred in function `f2' */
void g(void) { goto M; }
/* ERROR@-1 4016: undefined label `M' is used as destination */
/* WARNING(c)@-2 8607: `goto' used */
void h(void) { goto L; L: ; L: ; }
/* ERROR(m)@-1 8905: label `L' redefined */
/* ERROR(t)@-2 8905: label `L' redefined */
/* WARNING(c)@-3 8607: `goto' used */
