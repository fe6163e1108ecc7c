/* ccores -zfe=Finputi t.c t.asm: referenced procedures without a body are
   declared in source order, others not; external objects always */
void called(void);
void unused(void);
int taken(int);
void defined(void) {}
extern int eobj;
int (*ptr)(int) = taken;
void f(void) { called(); defined(); }
