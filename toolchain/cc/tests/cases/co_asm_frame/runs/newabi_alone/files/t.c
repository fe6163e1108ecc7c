/* ccores -zfe=Finputi -zbe=lib=lib513s.lib -zbe=513newabi t.c t.asm: no .REG_PASS without output_regpass */
char c;
