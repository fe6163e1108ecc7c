/* A forward goto and labelled returns; labels belong to their function. */
int f(void)
{
    goto l;
l:
    ;
}
void g(void)
{
l:
    return;
l:
    return;
}
