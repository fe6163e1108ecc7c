/* ARGS(none): t.i */
/* EXIT(none): 1 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 2 */
/* ARGS(t): -ht t.i */
/* EXIT(t): 1 */
/* ARGS(mode_c): -hm -Xc t.i */
/* EXIT(mode_c): 2 */
/* ARGS(ports): -hs1,pn t.i */
/* EXIT(ports): 1 */
/* Stores, arguments and calls: sizes that change, volatile sources,
   casts as targets, prototypes and old-style definitions. */
signed int x, i;
signed char c, ca, cb;
long l, r;
volatile signed int v;
void f(signed int);
void g(signed char);
signed int h(signed int, signed int);
void __set_bit(char *, signed int);
void __set_ISE(void);
void k();
void (*pk)();
char *cp;
signed int *ip;
long od(a, b) long a; signed char b; { return a + b; }
void stores(void) {
  c = 300;
  /* WARNING(m)@-1 8934: different object size */
  /* WARNING(t)@-2 8934: different object size */
  /* WARNING(mode_c)@-3 8934: different object size */
  c = 100;
  c = ca + cb;
  c = ca + i;
  /* WARNING(m)@-1 8934: different object size */
  /* WARNING(t)@-2 8934: different object size */
  /* WARNING(mode_c)@-3 8934: different object size */
  c += 1;
  /* WARNING(m)@-1 8934: different object size */
  /* WARNING(t)@-2 8934: different object size */
  /* WARNING(mode_c)@-3 8934: different object size */
  c = ca & i;
  /* WARNING(t)@-1 8817: result value to be operated to signed integer is interpreted as twos complement */
  l = 5;
  i = v;
  /* WARNING(t)@-1 8833: access to volatile object */
  /* WARNING(t)@-2 8940: refered volatile object by non volatile object */
  /* WARNING(m)@-3 8940: refered volatile object by non volatile object */
  /* WARNING(mode_c)@-4 8940: refered volatile object by non volatile object */
  v = i;
  (char)x = 1;
  /* WARNING(m)@-1 8213: cast expression cannot be lvalue */
  /* WARNING(t)@-2 8213: cast expression cannot be lvalue */
  /* WARNING(mode_c)@-3 8213: cast expression cannot be lvalue */
  cp = ip;
  /* WARNING(m)@-1 8417: assignment incompatible pointer types from `signed int *' to `char *': operator `=' */
  /* WARNING(mode_c)@-2 8417: assignment incompatible pointer types from `signed int *' to `char *': operator `=' */
  x /= 0;
  /* WARNING(m)@-1 8200: division by 0 */
  /* WARNING(mode_c)@-2 8200: division by 0 */
  x %= 0;
  /* WARNING(m)@-1 8200: division by 0 */
  /* WARNING(mode_c)@-2 8200: division by 0 */
}
void calls(void) {
  g(1000);
  /* WARNING@-1 1386: different size: argument type `int' with prototype `signed char': argument 1 */
  /* WARNING(m)@-2 8934: different object size */
  /* WARNING(t)@-3 8934: different object size */
  /* WARNING(mode_c)@-4 8934: different object size */
  g(10);
  /* WARNING@-1 1386: different size: argument type `int' with prototype `signed char': argument 1 */
  /* WARNING(mode_c)@-2 8934: different object size */
  x = h(1, 2, 3);
  /* ERROR(m)@-1 8553: too many arguments to function: argument 3 expect 2 */
  /* ERROR(m)@-2 4215: argument passing to function `signed int  h(signed int,signed int)': "t.i", line 19 */
  /* ERROR(mode_c)@-3 8553: too many arguments to function: argument 3 expect 2 */
  /* ERROR(mode_c)@-4 4215: argument passing to function `signed int  h(signed int,signed int)': "t.i", line 19 */
  k(1);
  /* WARNING(t)@-1 8540: call function without prototype declaration: `k' */
  /* WARNING(ports)@-2 8540: call function without prototype declaration: `k' */
  pk(1);
  /* WARNING(t)@-1 8540: call function without prototype declaration: `pointer to function' */
  /* WARNING(ports)@-2 8540: call function without prototype declaration: `pointer to function' */
  __set_bit(cp, 1);
  /* WARNING(ports)@-1 9526: bit-field set function __set_bit() is used */
  __set_ISE();
  /* WARNING(ports)@-1 9527: ISE set function __set_ISE() is used */
  r = od(1L);
  /* WARNING(t)@-1 8540: call function without prototype declaration: `od' */
  /* WARNING(ports)@-2 8540: call function without prototype declaration: `od' */
  /* WARNING(m)@-3 8922: not match parameter count without prototype and argument count */
  /* WARNING(t)@-4 8922: not match parameter count without prototype and argument count */
  /* WARNING(mode_c)@-5 8922: not match parameter count without prototype and argument count */
  r = od(1L, 2.0);
  /* WARNING(t)@-1 8540: call function without prototype declaration: `od' */
  /* WARNING(ports)@-2 8540: call function without prototype declaration: `od' */
  /* WARNING(m)@-3 8923: not match promote type parameter without prototype and argument */
  /* WARNING(t)@-4 8923: not match promote type parameter without prototype and argument */
  /* WARNING(mode_c)@-5 8923: not match promote type parameter without prototype and argument */
}
signed char cc = 300;
/* WARNING(m)@-1 8934: different object size */
/* WARNING(t)@-2 8934: different object size */
/* WARNING(mode_c)@-3 8934: different object size */
long ll = 5;
