/* ccores -zfe=Finputi -zbe=513oldabi -zbe=513output_regpass t.c t.asm: no .REG_PASS without newabi */
char c;
