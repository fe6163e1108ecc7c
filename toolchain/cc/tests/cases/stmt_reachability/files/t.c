/* Returns, loops and jumps arranged to vary what control reaches. */
void f(void)
{
    return;
    return;
    return;
}
void g(void)
{
    for (;;) {
    }
    return;
}
void h(void)
{
    /* The break ends the loop, so the return is reached. */
    for (;;) {
        break;
    }
    return;
}
void k(void)
{
    goto l;
l:
    return;
}
void m(void)
{
    return;
    for (;;) {
        return;
    }
}
int n(void)
{
    for (;;) {
        continue;
    }
}
