/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 2 */
/* ARGS(t): -ht t.i */
/* EXIT(t): 2 */
/* ARGS(pn): -hpn t.i */
/* EXIT(pn): 1 */
/* ARGS(s0): -hs0 t.i */
/* EXIT(s0): 1 */
/* Declarations: repeated specifiers, declarations without declarator,
   return types, enums, sizes, initializers missing and the types used. */
const const long x1 = 1;
/* WARNING(m)@-1 8023: multiple `const' specified */
/* WARNING(t)@-2 8023: multiple `const' specified */
typedef const long C;
const C y1 = 2;
/* WARNING(m)@-1 8025: typedefed type already qualified with `const' */
/* WARNING(t)@-2 8025: typedefed type already qualified with `const' */
long float lf;
/* WARNING(t)@-1 8415: invalid `long float' type specifier: treated as `double' */
double *dp = &lf;
long;
/* WARNING(m)@-1 8028: no name specified in declaration */
static struct S { long a; };
/* WARNING(m)@-1 8028: no name specified in declaration */
/* WARNING(m)@-2 8045: useless storage class specifier `static' specified */
struct { long a; };
/* WARNING(m)@-1 8030: lacked tag name in struct/union declaration */
long rf(void) {
  register long r = 1;
  /* WARNING(t)@-1 8826: storageclass register is specified */
  return r;
}
const void f1(void);
/* WARNING(m)@-1 8513: useless type qualifiers for function return type: `const void' */
struct S g1(void);
/* WARNING(pn)@-1 9905: function return type is struct/union */
double h1(void);
/* WARNING(pn)@-1 9906: function return type is double */
long double k1(void);
/* WARNING(pn)@-1 9906: function return type is double */
enum E { A, B };
/* WARNING(t)@-1 8832: enumerate type is used */
/* WARNING(s0)@-2 8832: enumerate type is used */
enum E e1;
/* WARNING(t)@-1 8832: enumerate type is used */
/* WARNING(s0)@-2 8832: enumerate type is used */
long f2(struct T *p);
/* WARNING(m)@-1 8031: tag is declared first in parameter list: `struct T' has function prototype scope */
extern long e2 = 1;
/* WARNING(m)@-1 8097: external declaration `e2' with initializer at file scope */
const long c1;
/* WARNING(m)@-1 8069: `const' symbol `c1' has no initializer */
void fs(void) {
  static long s;
  /* WARNING(m)@-1 8086: static variable `s' has no initializer */
  static const long sc;
  /* WARNING(m)@-1 8086: static variable `sc' has no initializer */
  /* WARNING(m)@-2 8069: `const' symbol `sc' has no initializer */
  s = sc;
}
void v;
/* ERROR(m)@-1 8917: variable declaration: void type specified: `v' */
/* ERROR(t)@-2 8917: variable declaration: void type specified: `v' */
int i1;
/* WARNING(t)@-1 8081: `int' is used for declaration `i1' */
typedef unsigned int size_t;
/* WARNING(t)@-1 8823: `size_t' is used */
/* WARNING(s0)@-2 8823: `size_t' is used */
size_t n1;
/* WARNING(t)@-1 8823: `size_t' is used */
/* WARNING(s0)@-2 8823: `size_t' is used */
typedef int INT;
/* WARNING(t)@-1 8081: `INT' is used for declaration `INT' */
char ch;
/* WARNING(t)@-1 8814: `char' is used for declaration `ch' */
unsigned char uc;
enum { E0 = 32767, E1 };
/* WARNING(t)@-1 8832: enumerate type is used */
/* WARNING(s0)@-2 8832: enumerate type is used */
struct Z { long n; long z[0]; };
/* WARNING(m)@-1 8041: subscript of array is zero */
/* WARNING(m)@-2 8079: size of member `z' is zero */
long single[2] = 5;
/* WARNING(m)@-1 8002: initialization: brace-enclosed list of initializers expected for aggregate type */
/* WARNING(t)@-2 8002: initialization: brace-enclosed list of initializers expected for aggregate type */
/* WARNING(m)@-3 8050: initialization: exist data without initial value: `single' */
long partial[3] = {1, 2};
/* WARNING(m)@-1 8050: initialization: exist data without initial value: `partial' */
/* An array past the largest object stands, without a word. */
char huge[40000][40000];
