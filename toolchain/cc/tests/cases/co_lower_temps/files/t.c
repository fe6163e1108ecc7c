/* ARGS: -zfe=Finputi -zbe=be1=1 t.c t.asm */
/* EXIT: 0 */
/* Temporaries: one used once is substituted into its use (once); one
   used twice is computed into a pseudo register (twice: the index, and
   the loaded global of g++); one defined before a call and used after it
   is computed before the call (before_call); a call whose result is never
   used is still made (unused); an assignment to memory between a
   temporary's definition and its use computes the temporary where it is
   defined (between). */
int g, h;
int k(void);
int once(int a, int b) { return a * b + 1; }
int twice(int *p, int a, int b) { p[a + b] += 1; return g++ + a; }
int before_call(int a, int b) { return (a + b) + k(); }
void unused(void) { k(); }
int between(int a) { return (g + a) * (h = a); }
