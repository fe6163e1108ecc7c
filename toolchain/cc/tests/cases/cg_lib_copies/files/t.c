/* ARGS(large): -zfe=Finputi -ml -zbe=be1=1 t.c t.asm */
/* EXIT(large): 0 */
/* ARGS(small): -zfe=Finputi -zbe=be1=1 t.c t.asm */
/* EXIT(small): 0 */
/* Double copies between 32-bit addresses call MEMCPYFF with the count 8,
   the source and the destination pushed, a 16-bit address (none in the
   large model) converted first; a negated double sets the sign byte of
   the destination and copies the other seven; a structure copy between
   far objects pushes its size. In the small model the frame temporary's
   address is 16-bit: nothing but the far structure copy calls the
   routine. */
struct S { char c[10]; };
extern double *p, *q;
extern struct S __far *sp, *sq;
void copy(void) { *p = *q; }
void negate(void) { *p = -*q; }
void block(void) { *sp = *sq; }
