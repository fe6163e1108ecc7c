/* ccores -zfe=Finputi t.c t.asm: a default handler alone fills the whole
   table */
#pragma defvect dflt
void __interrupt dflt(void) {}
