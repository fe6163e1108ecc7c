/* ARGS: -f rsp.opt t.c t.i */
/* EXIT: 1 */
#include <h.h>
char *name = NAME; // a line comment: -B
#ifdef __CPU_16L__
int cpu;
#endif
