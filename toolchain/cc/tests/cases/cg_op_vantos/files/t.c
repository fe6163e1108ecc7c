/* ARGS(vantos): -zfe=Finputi -zbe=vantos t.c t.asm */
/* EXIT(vantos): 0 */
/* ARGS(plain): -zfe=Finputi t.c t.asm */
/* EXIT(plain): 0 */
/* Service calls under vantos: arguments into A, the INTP of the service;
   ext_tsk ends in a branch to itself; get_tid gives its value through
   the pointer unless the service fails. Without the word they are
   ordinary calls. */
int ext_tsk(void);
int wup_tsk(int);
int get_tid(int *);
int act_cyc(int, int);
int id;
int tasks(int t)
{
    int r = wup_tsk(t);
    r += get_tid(&id);
    r += act_cyc(t, 1);
    ext_tsk();
    return r;
}
