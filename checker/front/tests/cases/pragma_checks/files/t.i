/* ARGS(none): t.i */
/* EXIT(none): 1 */
/* ARGS(s1_m): -zfe=Mb@ROOT@/lib/513/qcc513_a.chk -hs1;m t.i */
/* EXIT(s1_m): 1 */
/* ARGS(e): -he t.i */
/* EXIT(e): 1 */
/* ARGS(s7): -hs7 t.i */
/* EXIT(s7): 1 */
/* An unknown directive is a check; the checker's own pragma words give
   their note, then the unknown-directive check (runs/s1_m/stdout keeps
   the order); intvect's syntax warnings are checks, its range is not;
   the accepted pragmas are noted. One run takes the texts from the
   message file. */
#foo
/* WARNING(s1_m)@-1 8009: unknown # directive */
#pragma noinline f
/* WARNING(s1_m)@-1 9508: #pragma noinline is used */
/* WARNING(s1_m)@-2 8009: unknown # directive */
void f(void) { }
#pragma intvect f
/* WARNING(s1_m)@-1 9131: #pragma intvect: syntax error: vectornumber is expected */
/* WARNING(e)@-2 9131: #pragma intvect: syntax error: vectornumber is expected */
#pragma intvect f 300
/* WARNING@-1 1389: #pragma intvect: vector number is out of range */
#pragma intvect g 3
/* WARNING(e)@-1 9110: interrupt vector table is generated */
#pragma register(2)
/* WARNING(e)@-1 9203: register bank number is set */
void h(void) { }
#pragma noregister
/* The vector's function is never declared: the end of the unit tells. */
/* WARNING(e)@+2 9132: #pragma intvect: interrupt function `g' is not found */
/* WARNING(s1_m)@+1 9132: #pragma intvect: interrupt function `g' is not found */
