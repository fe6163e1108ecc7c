/* Interrupt built-ins called back to back, and around a store. */
int ticks;
__interrupt void tick(void)
{
    ticks++;
}
void critical(void)
{
    __EI();
    __DI();
    __EI();
    ticks = 0;
    __DI();
}
void levels(void)
{
    __set_il(7);
    __set_il(4);
}
