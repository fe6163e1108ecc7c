/* ARGS(on): -zfe=Finputi t.c t.asm */
/* EXIT(on): 0 */
/* ARGS(off): -zfe=Finputi -zbe=be6=120 t.c t.asm */
/* EXIT(off): 0 */
/* Double temporaries in frame slots: copied into its slot only to be
   pushed, a double goes on the stack from its variable; popped into its
   slot only to be stored, a call result is popped to its place at once,
   the caller's return area included. Bit 120 of the peephole control set
   keeps the slots and the copies through them. */
extern double d, e;
double give(void);
void dsub(void) { d = d - e; }
double back_call(void) { return give(); }
