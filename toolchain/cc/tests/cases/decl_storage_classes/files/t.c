/* Combines storage classes, initializers and void with file-scope declarations. */
auto int x;
int x;
register int r;
int f(void) = 1;
typedef int u = 1;
extern int g = 2;
register int f2(void);
void v;
static void s;
