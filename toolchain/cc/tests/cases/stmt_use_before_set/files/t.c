/* Reads locals after no, partial or possible indirect assignment. */
int f(void)
{
    int i;
    return i;
}
int *p;
int g(void)
{
    int i;
    p = &i;
    return i;
}
int h(void)
{
    int i;
    i = i + 1;
    return i;
}
int k(int a)
{
    int i;
    /* Static storage starts at zero, so s needs no assignment. */
    static int s;
    if (a)
        i = 1;
    return i + a + s;
}
int m(void)
{
    register int r;
    int j;
    r++;
    j += 1;
    return r + j;
}
