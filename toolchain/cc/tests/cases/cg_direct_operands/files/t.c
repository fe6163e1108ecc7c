/* ARGS(kq51254): -zbe=513series=kq51200 -zfe=Fbuiltin-unsigned-multiple -Xa -O -zfe=Fkanji-sjis -zbe=lib=lib513s.lib -K0 -zmpa=Ano_code_hoisting -zfe=Mb@ROOT@/lib/513/qcc513_a.msg -Kloopcond -zbe=513bitopt=no -zbe=be6=103 -zfe=Fno-change-bit-test -zfe=Fno-case-order -zfe=Fno-check-compare-op -zfe=Fno-mask-to-conv -zbe=513init -zfe=Lacceptcomment -zfe=Finputi -zmpb=x200 -zmpa=x80000 -zmpa=x1 -zmpa=as300 -Knostrength -zmpa=x10000 -zfe=C4 -zfe=Fno-join-addresspass -zbe=be6=59 -zbe=513u2mult=no t.c t.asm */
/* EXIT(kq51254): 0 */
/* Direct-page operands keep "S:" only in the instructions that have a
   direct-page form (MOV and MOVW to or from A, MOV from an immediate,
   MOVX, ADD and SUB into A, the bit operations); the others take the
   object's 16-bit address, which the assembler accepts for them. */
__direct int dz;
__direct int di = 9;
__direct unsigned char db;
int f(void)
{
    dz += di;
    db |= 4;
    return dz - 9 + db;
}
