/* Names declared again with the same or another type, linkage, bound or parameter list, and a
   struct completed after a pointer to it. */
int a = 1; int a = 2; int b; int b; static int c; int c; int d = 1; static int d;
int e; long e; typedef int t; int t; extern int f(int); int f(long); int f(int x) ;
extern char g[]; char g[10]; char g[20]; int h(); int h(int, char); int h(int, int);
static void s(void); void s(void); extern int v; static int v; int w[]; int w[3];
struct S; struct S *sp; struct S { int m; } sv; union U { char c; long l; } uv;
