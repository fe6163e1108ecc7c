/* ARGS: t.c t.i */
/* EXIT: 1 */
#define cat(a, b) a ## b
#define str(x) #x
#define xstr(x) str(x)
#define p(a) a
#define x x + 1
#define f(a) (a * 2)
#define g f
#define none() empty
int pasted = cat(1, 2);
char *quoted = str( "a\b" 'c'   +   d );
char *expanded = xstr(cat(a, b) x);
int minus = p(-)-1;
/* The `x` inside its own replacement is not expanded again, so the result is `x + 1`. */
int self = x;
int later = g(3);
int split = f
(4);
int twice = f(f(1));
int plain = none(1, 2);
int name_only = f + 1;
