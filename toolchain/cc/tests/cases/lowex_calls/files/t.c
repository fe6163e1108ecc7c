/* Calls that pass or return structs, use variadic prototypes or discard results. */
struct P { int x, y; };
struct P make(int a, long b);
void take(struct P p, char c);
int sum(int n, ...);
int (*fp)(int, ...);
__interrupt void tick(void);
struct P q;
int r;
void f(int i)
{
  q = make(i, 5L);
  take(q, 'a');
  r = sum(3, i, q.x);
  r = (*fp)(i);
  make(1, 2L);
  tick();
}
