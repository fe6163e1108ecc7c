/* ARGS(ilm_nop): -zfe=Finputi -O -zbe=513ilm=3 -zbe=513insert_nop_for_16fx t.c t.asm */
/* EXIT(ilm_nop): 0 */
/* ARGS(ilm): -zfe=Finputi -O -zbe=513ilm=3 t.c t.asm */
/* EXIT(ilm): 0 */
/* ARGS(pragmas): -zfe=Finputi -O t.c t.asm */
/* EXIT(pragmas): 0 */
/* ARGS(pragmas_nop): -zfe=Finputi -O -zbe=513insert_nop_for_16fx t.c t.asm */
/* EXIT(pragmas_nop): 0 */
/* The interrupt level and the register bank of the prologue. The ILM
   option puts MOV ILM, #3 in every prologue (with three NOP lines under
   513insert_nop_for_16fx) over the level a pragma gives; without it the
   pragmas give the level (with the NOP lines under the 16FX option) and the
   bank. */
void f(void) {}
#pragma ilm(5)
#pragma register(2)
__interrupt void h(void) {}
#pragma noilm
#pragma noregister
void g(void) {}
