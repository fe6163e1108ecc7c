/* ARGS(oldabi): -zfe=Finputi -zbe=be1=1 t.c t.asm */
/* EXIT(oldabi): 0 */
/* ARGS(newabi): -zfe=Finputi -zbe=513newabi -zbe=be1=1 t.c t.asm */
/* EXIT(newabi): 0 */
/* ARGS(vantos): -zfe=Finputi -zbe=vantos -zbe=be1=1 t.c t.asm */
/* EXIT(vantos): 0 */
/* Calls: under newabi three words go to RW0, RW1 and a push; a double
   goes on the stack and every argument after it too; a long takes RW0
   and RW1; a variadic callee takes every argument on the stack. A
   structure result's address goes to A last; a double result pops into
   its place, with room reserved first when fewer bytes are pushed. A call
   through a pointer calls its register. Under vantos wai_flg pushes its
   fourth and third arguments before the service and slp_tsk is a service
   without operands; otherwise both are plain calls. */
struct P { int x; int y; };
extern int three(int, int, int);
extern int mixed(int, double, int);
extern long wide(long, int);
extern int vary(int, ...);
extern struct P make(int);
extern double half(int);
extern double twice(double);
extern void none(char);
int (*fp)(int);
int wai_flg(int, int, int, int);
int slp_tsk(void);
int calls(int a)
{
  struct P p;
  double d;
  int r;
  r = three(1, 2, a);
  r += mixed(a, 1.5, 3);
  r += (int)wide(5L, a);
  r += vary(a, a, 2L);
  p = make(a);
  d = half(a) + twice(2.0);
  none('x');
  r += fp(a);
  r += wai_flg(1, 2, 3, a);
  r += slp_tsk();
  return r + p.x + (int)d;
}
