/* ARGS(list): -zfe=Finputi -zbe=be4=23,26 t.c t.asm */
/* EXIT(list): 0 */
/* ARGS(split): -zfe=Finputi -zbe=be4=26,29 t.c t.asm */
/* EXIT(split): 0 */
/* ARGS(split_no_cleanup): -zfe=Finputi -zbe=be4=26,29 -zbe=be6=120 t.c t.asm */
/* EXIT(split_no_cleanup): 0 */
/* ARGS(newabi): -zfe=Finputi -zbe=513newabi -zbe=be4=23 t.c t.asm */
/* EXIT(newabi): 0 */
/* Values computed before a call and read after it: listed under bit 26
   and, without bit 29, kept in the callee-saved registers; under bit 29
   stored to a spill slot after their definition and read back into new
   pseudo registers after the call (as control set 6 bit 120 shows, with
   the spill clean-up off). The clean-up then drops a reload of a value
   still in its callee-saved register together with its store (the slot
   and the frame space go), lets an instruction read the slot in place of
   a reload that only it reads, and stores from A where a move into the
   register only fed the store; under the register-argument
   convention RW0 and RW1 are scratch, so such a value takes RW7. */
int k(void);
int g;
int before_call(int a, int b) { return (a + b) + k(); }
int twice(int *p, int a, int b) { p[a + b] += k(); return g++ + a; }
