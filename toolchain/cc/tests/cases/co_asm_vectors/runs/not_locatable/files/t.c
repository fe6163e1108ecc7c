/* ccores -zfe=Finputi -zbe=513xivtsec_locatable t.c t.asm: the table stays
   at the top of memory, the pragma's name is kept */
#pragma section INTVECT=VECTORS,locate=0x10000
#pragma intvect f1 1
#pragma intvect f2 2
void __interrupt f1(void) {}
void __interrupt f2(void) {}
