/* ccores -zfe=Finputi -zbe=vantos t.c t.asm: a referenced service call is
   declared without the underscore, another function with it */
int slp_tsk(void);
int my_tsk(void);
void f(void) { slp_tsk(); my_tsk(); }
