/* ARGS(default): -zfe=Finputi -zbe=be1=1 t.c t.asm */
/* EXIT(default): 0 */
/* Conversions to and from the floating types are library calls: those
   giving int, unsigned, long and float take their result in A; those
   giving double pop it into the destination; a double operand is pushed.
   A char from a float goes through FTOI's int and a conversion. */
extern float f;
extern double d;
extern char c;
extern unsigned u;
extern long l;
extern unsigned long ul;
void tofloat(void) { f = c; f = u; f = l; f = ul; f = d; }
void todouble(void) { d = c; d = u; d = l; d = ul; d = f; }
void fromfloat(void) { c = f; u = f; l = f; ul = f; }
void fromdouble(void) { c = d; u = d; l = d; ul = d; }
