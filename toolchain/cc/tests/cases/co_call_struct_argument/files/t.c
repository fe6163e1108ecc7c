/* ARGS(kq51254): -zbe=513series=kq51300 -zfe=Fbuiltin-unsigned-multiple -Xa -O -zfe=Fkanji-sjis -zbe=lib=lib513s.lib -K0 -zmpa=Ano_code_hoisting -zfe=Mb@ROOT@/lib/513/qcc513_a.msg -Kloopcond -zbe=513bitopt=no -zbe=be6=103 -zfe=Fno-change-bit-test -zfe=Fno-case-order -zfe=Fno-check-compare-op -zfe=Fno-mask-to-conv -zbe=513init -zfe=Lacceptcomment -zfe=Finputi -zmpb=x200 -zmpa=x80000 -zmpa=x1 -zmpa=as300 -Knostrength -zmpa=x10000 -zfe=C4 -zfe=Fno-join-addresspass -zbe=be6=59 -zbe=513u2mult=no t.c t.asm */
/* EXIT(kq51254): 0 */
/* A structure argument is pushed whole, its last word first, so that
   the callee finds it above its return address; an odd size takes one
   byte more. */
struct P { char c; long l; int i; };
struct Q { char b[3]; };
int f(struct P p) { return p.i; }
int h(int a, struct Q q, int b);
int g(struct P *p, struct Q *q) { return f(*p) + h(1, *q, 2); }
