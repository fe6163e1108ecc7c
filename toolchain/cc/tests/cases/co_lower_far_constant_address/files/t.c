/* ARGS(kq51254): -zbe=513series=kq51200 -zfe=Fbuiltin-unsigned-multiple -Xa -O -zfe=Fkanji-sjis -zbe=lib=lib513s.lib -K0 -zmpa=Ano_code_hoisting -zfe=Mb@ROOT@/lib/513/qcc513_a.msg -Kloopcond -zbe=513bitopt=no -zbe=be6=103 -zfe=Fno-change-bit-test -zfe=Fno-case-order -zfe=Fno-check-compare-op -zfe=Fno-mask-to-conv -zbe=513init -zfe=Lacceptcomment -zfe=Finputi -zmpb=x200 -zmpa=x80000 -zmpa=x1 -zmpa=as300 -Knostrength -zmpa=x10000 -zfe=C4 -zfe=Fno-join-addresspass -zbe=be6=59 -zbe=513u2mult=no t.c t.asm */
/* EXIT(kq51254): 0 */
/* A constant address cast to a far pointer is a bank and an offset: it is
   loaded whole and reached through ADB, not taken as a 16-bit address
   (the assembler refused 'MOVW RW0, #3145728'). A near constant address
   stays a direct operand. */
int f(void)
{
    *(int __far *)0x10010L = 77;
    *(int *)0x9F00 = 12;
    return *(volatile int __far *)0x300000L;
}
