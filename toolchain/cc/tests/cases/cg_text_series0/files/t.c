/* ARGS(plain): -zfe=Finputi -O -zbe=513series=kq51050 t.c t.asm */
/* EXIT(plain): 0 */
/* ARGS(eiios): -zfe=Finputi -O -zbe=513series=kq51050 -zbe=513EIIOS t.c t.asm */
/* EXIT(eiios): 0 */
/* Chip series 0: an interrupt function returns with RETIQ, and the EIIOS
   prologue is the nine lines of that series. These outputs are for a
   series-0 chip (qasm513s -cpu KQ51548). */
__interrupt void h(void) {}
