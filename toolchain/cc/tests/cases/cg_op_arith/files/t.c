/* ARGS: -zfe=Finputi t.c t.asm */
/* EXIT: 0 */
/* Arithmetic, logic, shifts and conversions of int, unsigned and long
   values: a small constant goes through MOVN, x & 255 is ZEXT (and
   ZEXTW for a long), shifts by 1-3 repeat the one-bit shift, by 8 and 16
   swap, others count in R0; division and remainder by registers. */
int add5(int x) { return x + 5; }
int add16(int x) { return x + 16; }
int sub(int x, int y) { return x - y; }
long ladd(long x, long y) { return x + y; }
int and255(int x) { return x & 255; }
long land255(long x) { return x & 255; }
long lor(long x) { return x | 0x30001L; }
long lxor_high(long x) { return x ^ 0x20000L; }
int shl2(int x) { return x << 2; }
int shl8(int x) { return x << 8; }
int sar8(int x) { return x >> 8; }
unsigned shr8(unsigned x) { return x >> 8; }
int shl5(int x) { return x << 5; }
int shln(int x, int n) { return x >> n; }
long lsar16(long x) { return x >> 16; }
int mul(int x, int y) { return x * y; }
unsigned udiv(unsigned x, unsigned y) { return x / y; }
unsigned umod(unsigned x, unsigned y) { return x % y; }
int inv(int x) { return ~x; }
long linv(long x) { return ~x; }
int neg(int x) { return -x; }
char narrow(int x) { return (char)x; }
long widen(int x) { return x; }
unsigned long uwiden(unsigned char c) { return c; }
