/* ccores -zfe=Finputi -zbe=lib=lib513s.lib -zbe=lowlib=low513.lib -zbe=513newabi -zbe=513output_regpass t.c t.asm */
char c;
