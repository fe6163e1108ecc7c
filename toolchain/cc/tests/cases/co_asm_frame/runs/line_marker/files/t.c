# 1 "C:/work/src\\9-lives.v2.c"
/* ccores -zfe=Finputi t.c t.asm: the module name is the first line marker's file, cut at
   both kinds of slash, without its extension, made an assembler name; the
   section names of the module carry it */
# 5 "other.c"
int __far fx;
void f(void) {}
