/* Return forms in int, pointer and void functions. */
int x;
int f(void)
{
}
int g(int a)
{
    if (a)
        return 1;
}
int h(void)
{
    if (x)
        return;
    return 1;
}
int l;
int *k(int a)
{
    int local;
    if (a)
        return &local;
    if (a > 1)
        return &a;
    /* l has static storage, so its address outlives the call. */
    return &l;
}
void v(void)
{
    return 1;
}
