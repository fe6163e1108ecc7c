/* ARGS(plain): -zfe=Finputi -O t.c t.asm */
/* EXIT(plain): 0 */
/* ARGS(eiios): -zfe=Finputi -O -zbe=513EIIOS t.c t.asm */
/* EXIT(eiios): 0 */
/* ARGS(eiios_series1): -zfe=Finputi -O -zbe=513EIIOS -zbe=513series=kq51100 t.c t.asm */
/* EXIT(eiios_series1): 0 */
/* An interrupt function returns with RETI; with the EIIOS chip flag its
   prologue starts with the fifteen lines of chip series 1 and 2 and their
   label. An ordinary function beside it has neither. */
__interrupt void h(void) {}
void f(void) {}
__interrupt void h2(void) { volatile char b[4]; b[0] = 0; }
