/* ARGS(kq51254): -zbe=513series=kq51300 -zfe=Fbuiltin-unsigned-multiple -Xa -O -zfe=Fkanji-sjis -zbe=lib=lib513s.lib -K0 -zmpa=Ano_code_hoisting -zfe=Mb@ROOT@/lib/513/qcc513_a.msg -Kloopcond -zbe=513bitopt=no -zbe=be6=103 -zfe=Fno-change-bit-test -zfe=Fno-case-order -zfe=Fno-check-compare-op -zfe=Fno-mask-to-conv -zbe=513init -zfe=Lacceptcomment -zfe=Finputi -zmpb=x200 -zmpa=x80000 -zmpa=x1 -zmpa=as300 -Knostrength -zmpa=x10000 -zfe=C4 -zfe=Fno-join-addresspass -zbe=be6=59 -zbe=513u2mult=no t.c t.asm */
/* EXIT(kq51254): 0 */
/* ARGS(kq51548): -zbe=513series=kq51050 -zfe=Fbuiltin-signed-multiple -zfe=Fbuiltin-unsigned-multiple -Xa -O -zfe=Fkanji-sjis -zbe=lib=lib482s.lib -K0 -zmpa=Ano_code_hoisting -zfe=Mb@ROOT@/lib/513/qcc513_a.msg -Kloopcond -zbe=513bitopt=no -zbe=be6=103 -zfe=Fno-change-bit-test -zfe=Fno-case-order -zfe=Fno-check-compare-op -zfe=Fno-mask-to-conv -zbe=513init -zfe=Lacceptcomment -zfe=Finputi -zmpb=x200 -zmpa=x80000 -zmpa=x1 -zmpa=as300 -Knostrength -zmpa=x10000 -zfe=C4 -zfe=Fno-join-addresspass -zbe=be6=59 -zbe=513u2mult=no t.c t.asm */
/* EXIT(kq51548): 0 */
/* ARGS(kq5f782): -zbe=513series=kq51100 -zfe=Fbuiltin-signed-multiple -zfe=Fbuiltin-unsigned-multiple -zbe=513insert_nop_for_16fx -Xa -O -zfe=Fkanji-sjis -zbe=lib=lib487s.lib -K0 -zmpa=Ano_code_hoisting -zfe=Mb@ROOT@/lib/513/qcc513_a.msg -Kloopcond -zbe=513bitopt=no -zbe=be6=103 -zfe=Fno-change-bit-test -zfe=Fno-case-order -zfe=Fno-check-compare-op -zfe=Fno-mask-to-conv -zbe=513init -zfe=Lacceptcomment -zfe=Finputi -zmpb=x200 -zmpa=x80000 -zmpa=x1 -zmpa=as300 -Knostrength -zmpa=x10000 -zfe=C4 -zfe=Fno-join-addresspass -zbe=be6=59 -zbe=513u2mult=no t.c t.asm */
/* EXIT(kq5f782): 0 */
/* The driver's arguments at -K0 for a chip of each series (2, 0 and
   1): a function with a frame beyond a byte displacement and a call. */
void g(char *);
void f(void)
{
    char b[300];
    g(b);
}
