/* ARGS(large): -zfe=Finputi -ml -zbe=be1=1 t.c t.asm */
/* EXIT(large): 0 */
/* In the large model, where the frame temporaries are far as well,
   double copies call MEMCPYFF with the count 8, the source and the
   destination pushed; a negated double sets the sign byte of the
   destination and copies the other seven; a structure copy between far
   objects pushes its size. */
struct S { char c[10]; };
extern double *p, *q;
extern struct S __far *sp, *sq;
void copy(void) { *p = *q; }
void negate(void) { *p = -*q; }
void block(void) { *sp = *sq; }
