/* ccores -zfe=Finputi t.c t.asm: without a default handler the table is
   located at its highest vector, .ORG skips the gaps; a handler without a
   body is declared external */
#pragma intvect f10 10
#pragma intvect f12 12
void __interrupt f10(void) {}
void __interrupt f12(void);
