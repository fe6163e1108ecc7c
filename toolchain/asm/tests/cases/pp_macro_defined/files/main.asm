// defined in its three forms, for each kind of macro, and its errors.
#define K
#define FN(x) x
#macro BM
#endm
 defined K defined(FN) defined((BM)) defined(__LINE__) defined(NOPE)
 defined
 defined()
 defined(1)
 defined((K) tail
#if defined(K) && !defined NOPE
 yes
#endif
