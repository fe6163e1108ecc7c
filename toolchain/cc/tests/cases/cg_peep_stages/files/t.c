/* ARGS(main): -zfe=Finputi -zbe=be6=124,125 t.c t.asm */
/* EXIT(main): 0 */
/* ARGS(main_skipped): -zfe=Finputi -zbe=be6=124,127 t.c t.asm */
/* EXIT(main_skipped): 0 */
/* ARGS(bopt): -zfe=Finputi -zbe=be6=121,122 t.c t.asm */
/* EXIT(bopt): 0 */
/* ARGS(bopt_skipped): -zfe=Finputi -zbe=be6=121,123 t.c t.asm */
/* EXIT(bopt_skipped): 0 */
/* The peephole stages' dumps before and after each (one dump when the
   stage is skipped), on a function of two blocks. */
int g(int);
int f(int a)
{
    if (a)
        a = g(a);
    return a + 1;
}
