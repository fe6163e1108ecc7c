/* ARGS(plain): t.i out.asm */
/* EXIT(plain): 2 */
/* ARGS(warnings): u.i */
/* EXIT(warnings): 1 */
/* ARGS(as_errors): -zfe=e u.i out.asm */
/* EXIT(as_errors): 2 */
/* The presets of the modes T, A and C hold together: this comment is
   one (T), #ident is noted (C). The promotion's own warnings are no
   diagnostics of the checker. */
#ident "v1"
/* WARNING(plain)@-1 1311: #ident directive used */
unsigned char uc;
char f(void) { return uc + 1; }
/* An error first reported at the unit's end still fails the run. */
struct t x;
/* ERROR(plain)@-1 4009: variable declaration: unknown size of incomplete type: `struct t' */
