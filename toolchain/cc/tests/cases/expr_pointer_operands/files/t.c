/* Mixes pointers with integers, floating values and other pointer types. */
int *p;
int *q;
long *lp;
void *vp;
int (*fp)(void);
int i;
void f(void)
{
    i += p;
    i -= p;
    p += 2;
    p = 1 + p;
    i = 1 - p;
    i = p + q;
    /* The difference counts elements, not bytes: two ints apart gives 2. */
    i = p - q;
    i = p - lp;
    fp = fp + 1;
    i = fp - fp;
    i = p < 0;
    i = p < 1;
    i = p == 0;
    i = p == 1;
    i = 0 != p;
    i = p < lp;
    i = p == vp;
    i = p == lp;
    i = fp < fp;
    i = 1.5 % 2;
    i = i & 2.0;
    i = p * 2;
}
