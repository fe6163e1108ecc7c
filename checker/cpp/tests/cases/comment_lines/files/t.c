/* ARGS: t.c t.i */
/* EXIT: 0 */
int a; /* a comment
over three
lines */ int b;
int c = __LINE__;
char *s = "joined
";
int d = __LINE__;
#define LONG 1 + \
  2
int e = LONG;
