/* Declares objects and functions of differing linkage and shape, which def reads or calls. */
int g;
int gi = 3;
static int s;
extern int e;
extern int ed = 1;
int arr[3][4];
extern int ua[];
struct S { const int a; int b; } st;
volatile char vc;
int *ptr;
int (*fp)(int);
int proto(int a, ...);
/* This declaration gives sproto internal linkage and lets def call it before its body. */
static int sproto(void);
int def(int p, register int q, struct S sp)
{
  static int ls;
  register int r;
  int loc[5];
  extern int e2;
  r = p + q + ls + loc[0] + e2 + sp.b + sproto();
  return r + g + gi + s + e + ed + arr[1][2] + ua[0] + st.b + vc + *ptr + fp(1) + proto(1);
}
static int sproto(void) { return 0; }
