/* ARGS(series2): -zfe=Finputi -zfe=Fbuiltin-signed-multiple -zfe=Fbuiltin-unsigned-multiple -zbe=be1=1 t.c t.asm */
/* EXIT(series2): 0 */
/* ARGS(series1): -zfe=Finputi -zfe=Fbuiltin-signed-multiple -zfe=Fbuiltin-unsigned-multiple -zbe=513series=kq51100 -zbe=be1=1 t.c t.asm */
/* EXIT(series1): 0 */
/* Calls of the known routines become inline nodes whose arguments form
   the ilarg chain, and their names get no external declaration; in chip
   series 2 __mul, __div and __mod stay calls (and are declared), __mulu
   does not. */
extern __far __interrupt void handler(void);
extern int a, b;
extern long r;
extern unsigned long ur;
void routines(void)
{
  __DI();
  __EI();
  __set_il(3);
  __set_vect(5, handler);
  __wait_nop();
  r = __mul(a, b);
  ur = __mulu(a, b);
  a = __div(r, b);
}
