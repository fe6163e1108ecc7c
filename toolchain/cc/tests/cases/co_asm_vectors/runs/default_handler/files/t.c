/* ccores -zfe=Finputi t.c t.asm: the default handler fills the gap of 254
   vectors between 255 and 0; a mode byte gives .DATA.E and .DATA.B; the
   bodyless handlers are declared external */
#pragma defvect dflt
#pragma intvect f255 255
#pragma intvect f0 0 7
void __interrupt dflt(void);
void __interrupt f255(void) {}
void __interrupt f0(void);
