/* ARGS(newabi): -zfe=Finputi -zbe=513newabi -zbe=be4=22 -zbe=be2=0 t.c t.asm */
/* EXIT(newabi): 0 */
/* ARGS(oldabi): -zfe=Finputi -zbe=be2=0 t.c t.asm */
/* EXIT(oldabi): 0 */
/* Under the register-argument convention the leading word parameters
   come in RW0 and RW1 and are stored to their homes above the saved frame
   register (offsets 2 and 4), a long takes both; a long that does not
   fit, a double, a structure and the parameters of a variadic function
   stay on the stack past the return address. The starting information
   names the blocks, the variables, constants and pseudo registers of the
   trees. Without the convention every parameter is on the stack. */
struct S { int x; };
int add(int a, int b) { return a + b; }
long wide(long a, int b) { return a + b; }
int mixed(int a, long b, int c) { return a + c + (int)b; }
int dbl(double x, int y) { return y + (int)x; }
int agg(struct S s, int y) { return s.x + y; }
int vary(int a, ...) { return a; }
extern int g(int);
int call(int a) { return g(a) * 3 + 2; }
