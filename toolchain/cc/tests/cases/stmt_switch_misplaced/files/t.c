/* Places case, default, break and continue inside and outside a switch, then varies returns. */
void f(void)
{
    switch (1) {
    case 1:
    case 1:
        ;
    case 2:
    default:
    default:
        break;
    }
    break;
    continue;
    default:
    case 1:
        ;
}
int g(void)
{
    return;
    return 1;
}
int h(void)
{
}
