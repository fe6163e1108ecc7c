/* ARGS(none): t.i */
/* EXIT(none): 0 */
/* ARGS(t): -ht t.i */
/* EXIT(t): 1 */
/* ARGS(m): -hm t.i */
/* EXIT(m): 2 */
/* A member without its ';', a break outside switches and loops (an error
   under its check, silently dropped without it), a hexadecimal constant
   past 32 bits. */
struct s { char a; char b };
/* WARNING(t)@-1 8011: semicolon expected at the end of member declaration */
/* WARNING(m)@-2 8011: semicolon expected at the end of member declaration */
void f(void) { break; }
/* ERROR(m)@-1 8609: `break' found outside switchs and loops */
unsigned long x = 0x100000000;
/* WARNING(m)@-1 8307: hexadecimal integer constant `0x100000000' is too large */
