/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(e_s7): -he;s7 t.i */
/* EXIT(e_s7): 1 */
/* ARGS(s7): -hs7 t.i */
/* EXIT(s7): 1 */
/* ARGS(t): -ht t.i */
/* EXIT(t): 1 */
/* The family's qualifiers give their notes, never the compiler's
   reports of them. */
__interrupt void h(void) { }
/* WARNING(e_s7)@-1 9105: interrupt function qualifier is used */
__io char port;
/* WARNING(e_s7)@-1 9106: variable of operate I/O area is used */
/* WARNING(t)@-2 8814: `char' is used for declaration `port' */
__nosavereg __interrupt void n(void) { }
/* WARNING(e_s7)@-1 9204: without register evacuated interrupt function is used */
/* WARNING(e_s7)@-2 9502: without register evacuated interrupt function is used */
/* WARNING(e_s7)@-3 9105: interrupt function qualifier is used */
/* WARNING(s7)@-4 9502: without register evacuated interrupt function is used */
/* An addressing qualifier gives one note whether the identifier's item
   or the qualifier's is on. */
__far char fc;
/* WARNING(e_s7)@-1 9202: 24bits addressing is used */
/* WARNING(s7)@-2 9202: 24bits addressing is used */
/* WARNING(t)@-3 8814: `char' is used for declaration `fc' */
/* A plain int bit-field and one of another type than int are porting
   checks; an enumeration type is taken. */
enum e { A, B };
/* WARNING(t)@-1 8832: enumerate type is used */
struct b { int a : 3; char c : 3; signed int s : 3; enum e f : 2; };
/* WARNING(t)@-1 8832: enumerate type is used */
/* WARNING(t)@-2 8829: bit-field variable `a' is declared `int' */
/* WARNING(t)@-3 8407: type of bit-field member `c' is not `int', `signed int' or `unsigned int' */
/* WARNING(t)@-4 8407: type of bit-field member `f' is not `int', `signed int' or `unsigned int' */
