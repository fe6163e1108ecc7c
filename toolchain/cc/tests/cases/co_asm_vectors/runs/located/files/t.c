/* ccores -zfe=Finputi t.c t.asm: with ivtsec_locatable (the default) the
   located INTVECT pragma gives the table's base and its name */
#pragma section INTVECT=VECTORS,locate=0x10000
#pragma intvect f1 1
#pragma intvect f2 2
void __interrupt f1(void) {}
void __interrupt f2(void) {}
