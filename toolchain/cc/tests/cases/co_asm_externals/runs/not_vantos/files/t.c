/* ccores -zfe=Finputi t.c t.asm: without vantos slp_tsk is a C name */
int slp_tsk(void);
int my_tsk(void);
void f(void) { slp_tsk(); my_tsk(); }
