/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 1 */
/* ARGS(t): -ht t.i */
/* EXIT(t): 1 */
/* ARGS(pa): -hpa t.i */
/* EXIT(pa): 1 */
/* Operators, constants, subscripts, comparisons and conversions: each
   check under its own items, and the compiler's warnings on the same
   constructs never printed. */
signed int x, i;
unsigned long u;
unsigned char c;
long l;
signed int *p, *q;
volatile signed int v;
float fl;
double d;
const signed int cx = 1;
signed int a[10];
struct SA { signed int n; signed int a[10]; } sa, *psa;
void f(void) {
  signed int b[10];
  x = ~x;
  /* WARNING(t)@-1 8817: result value to be operated to signed integer is interpreted as twos complement */
  u = ~u;
  /* The promotion keeps c unsigned: both operands are unsigned int. */
  x = c & 1;
  /* WARNING(m)@-1 8401: promoted to `int' with value preserved rule */
  /* WARNING(pa)@-2 8401: promoted to `int' with value preserved rule */
  x = i & 1;
  /* WARNING(t)@-1 8817: result value to be operated to signed integer is interpreted as twos complement */
  x = i >> 2;
  /* WARNING(t)@-1 8817: result value to be operated to signed integer is interpreted as twos complement */
  u = u & 0x0f;
  i <<= 1;
  i &= 1;
  x = x / 0;
  /* WARNING(m)@-1 8200: division by 0 */
  x = x % 0;
  /* WARNING(m)@-1 8200: division by 0 */
  x = 1 / 0;
  /* WARNING(m)@-1 8200: division by 0 */
  /* WARNING(m)@-2 8200: division by 0 */
  d = 1.0 / 0.0;
  /* WARNING(m)@-1 8208: floating point division by 0: operator `/' */
  /* WARNING(pa)@-2 9957: suffix is not specified with floating-point number */
  /* WARNING(pa)@-3 9957: suffix is not specified with floating-point number */
  x = 32767 + 1;
  x = b[10];
  /* WARNING(m)@-1 8338: subscript of array `b' is invalid */
  x = b[-1];
  /* WARNING(m)@-1 8338: subscript of array `b' is invalid */
  x = 10[b];
  /* WARNING(m)@-1 8338: subscript of array `b' is invalid */
  x = b[9] + b[0];
  /* A member array is named by its member. */
  x = sa.a[10];
  /* WARNING(m)@-1 8338: subscript of array `a' is invalid */
  x = psa->a[-1];
  /* WARNING(m)@-1 8338: subscript of array `a' is invalid */
  x = sa.a[9] + psa->a[0];
  x = u < 0;
  /* WARNING(m)@-1 8335: unsigned integer `u' cannot calculate of compare */
  x = 0 > u;
  /* WARNING(m)@-1 8335: unsigned integer `u' cannot calculate of compare */
  x = u < -1;
  /* WARNING(m)@-1 8335: unsigned integer `u' cannot calculate of compare */
  x = u <= 0;
  x = u < 1;
  x = 0 < u;
  x = u + 1 < 0;
  x = x << 16;
  /* WARNING(m)@-1 8211: shift count 16 (0x10) is too large for `int': operator `<<' */
  /* WARNING(t)@-2 8817: result value to be operated to signed integer is interpreted as twos complement */
  l = c << 10;
  /* WARNING(m)@-1 8934: different object size */
  /* WARNING(t)@-2 8934: different object size */
  c <<= 10;
  /* WARNING(m)@-1 8934: different object size */
  /* WARNING(t)@-2 8934: different object size */
  /* WARNING(m)@-3 8211: shift count 10 (0xa) is too large for `unsigned char': operator `<<=' */
  x = x << -1;
  /* WARNING(m)@-1 8210: shift count -1 (0xffffffff) is negative: operator `<<' */
  /* WARNING(t)@-2 8210: shift count -1 (0xffffffff) is negative: operator `<<' */
  /* WARNING(t)@-3 8817: result value to be operated to signed integer is interpreted as twos complement */
  l = l / i;
  /* WARNING(pa)@-1 9961: builtin function __div usable */
  l = l % i;
  /* WARNING(pa)@-1 9962: builtin function __mod usable */
  l = l / 2;
  /* WARNING(pa)@-1 9961: builtin function __div usable */
  l = l / l;
  x = i * i;
  /* WARNING(pa)@-1 9960: builtin function __mul usable */
  l = (unsigned)x * (unsigned)x;
  /* WARNING(m)@-1 8934: different object size */
  /* WARNING(t)@-2 8934: different object size */
  /* WARNING(pa)@-3 9963: builtin function __mulu usable */
  l = (unsigned long)l / (unsigned)x;
  /* WARNING(pa)@-1 9964: builtin function __divu usable */
  l = (unsigned long)l % (unsigned)x;
  /* WARNING(pa)@-1 9965: builtin function __modu usable */
  x = p - q;
  /* WARNING(t)@-1 8825: subtract pointer from pointer */
  p = (signed int *)1234;
  /* WARNING(t)@-1 8824: converting integral to pointer or converting pointer to integral keep bit pattern */
  l = (long)p;
  /* WARNING(t)@-1 8824: converting integral to pointer or converting pointer to integral keep bit pattern */
  fl = d;
  /* WARNING(m)@-1 8934: different object size */
  /* WARNING(t)@-2 8934: different object size */
  /* WARNING(t)@-3 8822: round mode for converted to narrow floating point follow to FLT_ROUNDS */
  d = fl;
  /* WARNING(m)@-1 8934: different object size */
  /* WARNING(t)@-2 8934: different object size */
  x = v + 1;
  /* WARNING(t)@-1 8833: access to volatile object */
  v = 1;
  cx = 2;
  /* WARNING(m)@-1 8047: unmodifiable object `cx' */
}
/* At file scope no subscript is checked. */
signed int *ap = &a[10];
void g(void) {
  signed int k;
  signed int *pk;
  x = k;
  /* WARNING(m)@-1 8046: local variable `k' may be used before it is set */
  p = pk;
  /* WARNING(m)@-1 8087: pointer variable `pk' may be used before it is set */
}
