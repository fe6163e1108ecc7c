/* ARGS(small): -zfe=Finputi -O -zmpa=U8 t.c t.asm */
/* EXIT(small): 0 */
/* ARGS(large): -zfe=Finputi -O -zmpa=U8 -ml t.c t.asm */
/* EXIT(large): 0 */
/* A displacement beyond -128..127 on RW4-RW7 is reached through RW3: the
   base is swapped into RW3 around the instruction (XCHW before and
   after), and a register operand that is the swapped base reads RW3. In
   the large model the bank given stays; RW0 and RW1 reach the displacement
   themselves. */
struct s { char pad[200]; int x; };
void f(struct s *p, struct s *q, struct s *r) { p->x = (q->x + r->x) * (p->x + q->x) + (r->x + p->x) * (q->x + p->x); }
