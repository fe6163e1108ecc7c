/* ARGS(kq51254): -zbe=513series=kq51300 -zfe=Fbuiltin-unsigned-multiple -Xa -O -mc -zfe=Fkanji-sjis -zbe=lib=lib513s.lib -K0 -zmpa=Ano_code_hoisting -zfe=Mb@ROOT@/lib/513/qcc513_a.msg -Kloopcond -zbe=513bitopt=no -zbe=be6=103 -zfe=Fno-change-bit-test -zfe=Fno-case-order -zfe=Fno-check-compare-op -zfe=Fno-mask-to-conv -zbe=513init -zfe=Lacceptcomment -zfe=Finputi -zmpb=x200 -zmpa=x80000 -zmpa=x1 -zmpa=as300 -Knostrength -zmpa=x10000 -zfe=C4 -zfe=Fno-join-addresspass -zbe=be6=59 -zbe=513u2mult=no t.c t.asm */
/* EXIT(kq51254): 0 */
/* In a far-data model an array declared __near is reached with a near
   address plus the 16-bit index (MOVW #_nb, ADDW), not a long address
   plus four bytes read from the index's word. */
extern __near char nb[10];
char fb[10];
void f(unsigned int n) { nb[n] = 1; fb[n] = 2; }
