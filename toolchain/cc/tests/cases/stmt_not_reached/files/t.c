/* Returns, jumps and endless loops decide which later statements control can reach. */
int x, y;
int f(void)
{
    return 1;
    x = 2;
    y = 3;
}
void g(void)
{
    goto l;
l:
    x = 1;
}
void h(void)
{
    while (1) {
    }
    y = 0;
}
void k(void)
{
    while (x) {
        if (y)
            break;
    }
    y = 0;
    do {
        x = 1;
    } while (1);
    y = 1;
}
