/* ARGS(kq51254): -zbe=513series=kq51200 -zfe=Fbuiltin-unsigned-multiple -Xa -O -mm -zfe=Fkanji-sjis -zbe=lib=lib513s.lib -K0 -zmpa=Ano_code_hoisting -zfe=Mb@ROOT@/lib/513/qcc513_a.msg -Kloopcond -zbe=513bitopt=no -zbe=be6=103 -zfe=Fno-change-bit-test -zfe=Fno-case-order -zfe=Fno-check-compare-op -zfe=Fno-mask-to-conv -zbe=513init -zfe=Lacceptcomment -zfe=Finputi -zmpb=x200 -zmpa=x80000 -zmpa=x1 -zmpa=as300 -Knostrength -zmpa=x10000 -zfe=C4 -zfe=Fno-join-addresspass -zbe=be6=59 -zbe=513u2mult=no t.c t.asm */
/* EXIT(kq51254): 0 */
/* In model M (far code, near data) a function pointer is four bytes
   wide but lives with the near data: its sections are DATA and INIT, as
   its near accesses expect, not the far DATA_t and INIT_t. A far data
   pointer declared in a near-data model is a near object too. */
static int one(void) { return 1; }
int (*fp)(void) = one;
int (*fz)(void);
int __far fg = 4;
int __far *fgp = &fg;
int f(void) { return fz ? 2 : fp() + *fgp; }
