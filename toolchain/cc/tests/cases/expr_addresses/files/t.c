/* Applies address-of, indirection and subscripts to many kinds of operand. */
int x;
long l;
int *p;
void *vp;
int a[4];
int g(void);
void f(register int r)
{
    register int k;
    int *q;
    q = &k;
    q = &r;
    q = &(x + 1);
    q = &*p;
    vp = &*vp;
    q = (int *)&(int)l;
    q = &a[1];
    q = &g;
    x = *x;
    x = *&x;
    x = *a;
    x = a[2];
    /* Subscripting commutes: 2[a] is *(2 + a), the same as a[2]. */
    x = 2[a];
    x = p[x];
    x = x[x];
    x = a[1.0];
    x = *g;
}
