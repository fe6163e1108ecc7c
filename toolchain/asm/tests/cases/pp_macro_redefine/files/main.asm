// Redefinition, #UNDEF and #PURGE.
#define V 1
#define V 1
 V
#define V 2
 V
#define V(x) x
 V
#define FN(x) x+1
#define FN(y) y+2
 FN(5)
#define FN x
 FN(6)
#macro BM
 bm
#endm
#define BM 7
 BM
#undef V
 V
#undef __QASM__
 __QASM__
#undef NOSUCH
#undef FN extra
 FN(7)
#undef 5
#define P1 p1
#define P2(a) a
#macro PM
 pm
#endm
#purge
 P1 P2(8) __QASM__ __LINE__
 PM
#define V again
 V
