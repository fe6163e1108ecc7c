/* ARGS: -zfe=Finputi -O t.c t.asm */
/* EXIT: 2 */
/* A frame beyond 16 bits is error 7005 (E4243C); no assembly source is
   left. */
void g(char *);
void f(void) { char big[40000]; g(big); }
