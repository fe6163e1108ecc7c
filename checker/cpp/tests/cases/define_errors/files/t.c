/* ARGS: -hm t.c t.i */
/* EXIT: 2 */
#define X 1
#define X 2
#define f(a) #b
#ifdef f
int f_defined;
#endif
#define g(a, b,) a
int h = g(1, 2);
#define __LINE__ 7
int line = __LINE__;
#define
#define 3
#define d(a, a) a
#undef X junk
