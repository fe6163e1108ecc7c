/* Labels have their own name space, so l is also a variable in g. */
void f(void)
{
    goto ahead;
    goto nowhere;
ahead:
    ;
ahead:
    ;
alone:
    ;
}
void g(void)
{
    int l;
    goto l;
l:
    ;
}
void h(void)
{
    goto l;
l:
    ;
}
