/* ARGS(usage): -zfe=Finputi -zbe=be4=22,23,24 t.c t.asm */
/* EXIT(usage): 0 */
/* ARGS(dumps): -zfe=Finputi -zbe=be4=18,19 t.c t.asm */
/* EXIT(dumps): 0 */
/* The simple allocation: each block's result with the register states,
   the registers each procedure saves (the callee-saved RW0 and RW1 of a
   plain procedure; in an interrupt procedure every register it uses), a
   32-bit value on the pair RL0, and the procedure before and after the
   allocation. */
int x, y;
long l;
void f(int v, int w)
{
    x = v;
    y = w;
    l = x;
}
__interrupt void h(void)
{
    x = y;
}
