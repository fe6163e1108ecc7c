/* Calls a __subinterrupt function from plain, __interrupt and __subinterrupt functions. */
__subinterrupt void sub(void);
void plain(void)
{
    sub();
}
__interrupt void handler(void)
{
    sub();
}
__subinterrupt void other(void)
{
    sub();
}
