/* ARGS(kq51254): -zbe=513series=kq51300 -zfe=Fbuiltin-unsigned-multiple -Xa -O -zfe=Fkanji-sjis -zbe=lib=lib513s.lib -K0 -zmpa=Ano_code_hoisting -zfe=Mb@ROOT@/lib/513/qcc513_a.msg -Kloopcond -zbe=513bitopt=no -zbe=be6=103 -zfe=Fno-change-bit-test -zfe=Fno-case-order -zfe=Fno-check-compare-op -zfe=Fno-mask-to-conv -zbe=513init -zfe=Lacceptcomment -zfe=Finputi -zmpb=x200 -zmpa=x80000 -zmpa=x1 -zmpa=as300 -Knostrength -zmpa=x10000 -zfe=C4 -zfe=Fno-join-addresspass -zbe=be6=59 -zbe=513u2mult=no t.c t.asm */
/* EXIT(kq51254): 0 */
/* An automatic pointer initialised with a string literal holds the
   literal's address (MOVW RW0, #LS_n), not its first byte. */
int g(const char *);
int f(void)
{
    const char *s = "ab";
    char *t = "cd";
    return g(s) + g(t);
}
