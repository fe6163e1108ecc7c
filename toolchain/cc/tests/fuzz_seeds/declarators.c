/* Pointers, arrays and functions nested in one declarator, qualifiers between the stars, void
   beside another parameter, and a repeated parameter name. */
int *p, **pp, ***ppp, a[3][4], *ap[2], (*pa)[2], (*fp)(int, ...), *(*fpa[3])(char);
char * __near __far nf; int * const const cc; int * volatile const * restrict r;
int (*(*(*deep)(int))[5])(long, ...); void (*signal(int, void (*)(int)))(int);
char __io * io; char __direct __io * d; unsigned char (* const vec[4])(void);
int f(void, int); int g(int, void); int h(x, y); int k(register int a, auto int b);
int m(int a[], int b[][3], int (*c)(void), ...); int n(int a, int a);
