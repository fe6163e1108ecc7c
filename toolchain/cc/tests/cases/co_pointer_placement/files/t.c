/* ARGS(medium): -zfe=Finputi -mm t.c t.asm */
/* EXIT(medium): 0 */
/* ARGS(compact): -zfe=Finputi -mc t.c t.asm */
/* EXIT(compact): 0 */
/* A pointer variable lies in the model's data class, where its loads
   look for it, whatever class it points to: a far function pointer of
   model M in the near sections, a near function pointer of model C and
   a near data pointer in the far ones. */
int f(int a) { return a + 1; }
int (*fp)(int) = &f;
int __near *np;
int main(void) { return (*fp)(41) != 42 || np; }
