/* ARGS(none): t.i */
/* EXIT(none): 2 */
/* ARGS(e): -he t.i */
/* EXIT(e): 2 */
/* ARGS(e_s7_s1): -he;s7;s1 t.i */
/* EXIT(e_s7_s1): 2 */
/* The built-in calls' notes (runs/e_s7_s1/stdout keeps their order); the
   multiply helper is declared without its switch; the register access
   counts its arguments whatever the items. */
__far __interrupt void isr(void) { }
/* WARNING(e)@-1 9202: 24bits addressing is used */
/* WARNING(e)@-2 9105: interrupt function qualifier is used */
/* WARNING(e_s7_s1)@-3 9202: 24bits addressing is used */
/* WARNING(e_s7_s1)@-4 9105: interrupt function qualifier is used */
void f(void) { __DI(); __set_il(3); __set_vect(1, isr); }
/* WARNING(e)@-1 9102: interrupt musc set function is used */
/* WARNING(e)@-2 9104: interrupt level set function is used */
/* WARNING(e_s7_s1)@-3 9102: interrupt musc set function is used */
/* WARNING(e_s7_s1)@-4 9104: interrupt level set function is used */
/* WARNING(e_s7_s1)@-5 9104: interrupt level set function is used */
/* WARNING(e_s7_s1)@-6 9520: bector address set function __set_vect() is used */
long l;
void g(void) { l = __mul(3, 2); }
/* WARNING(e)@-1 9205: builtin function __mul() is used */
/* WARNING(e_s7_s1)@-2 9205: builtin function __mul() is used */
/* WARNING(e_s7_s1)@-3 9205: builtin function __mul() is used */
/* WARNING(e_s7_s1)@-4 9509: builtin function __mul() is used */
void r(void) { __regload(1); }
/* ERROR@-1 4212: only one argument is specified */
