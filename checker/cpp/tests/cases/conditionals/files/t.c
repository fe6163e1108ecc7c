/* ARGS: t.c t.i */
/* EXIT: 2 */
#ifdef
int empty_ifdef;
#else
int empty_ifdef_else;
#endif
#assert machine(x86)
#if #machine(x86) && !#machine(y)
int asserted;
#endif
#unassert machine
#if #machine(x86)
int unasserted;
#endif
#if 0
#else
int else_once;
#else
int else_twice;
#endif
#endif
# 10
int ten = __LINE__;
#line 20 "other.c"
/* Both macros here follow the `#line` above: `__LINE__` is 20 and `__FILE__` is "other.c". */
int twenty = __LINE__; char *name = __FILE__;
#error a 100% stop
