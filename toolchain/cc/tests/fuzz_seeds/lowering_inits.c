/* Global, static and automatic initializers: too many or too few values, strings for arrays, inner
   braces left out, addresses, and a call at file scope. */
struct p { int x, y; }; struct b { unsigned a : 3, b : 5; int c; char s[4]; };
int xs[4] = { 1, 2 }, ys[] = { 1, 2, 3 }, zs[2] = { 1, 2, 3 }, w = { { 1 } }; char s[10] = "abc", t[2] = "abc", u[] = "hello";
/* In pts the loose 3 and 4 fill the second element and { 5 } starts a third. */
struct p pt = { 1 }, pts[] = { { 1, 2 }, 3, 4, { 5 } }; struct b bb = { 1, 2, 3, "xy" }; int *pp = &xs[1] + 1, *pq = xs + 2;
char *str = "lit", *strs[] = { "a", "bc", 0 }; long big[3] = { 70000L, -1L }; float fl[2] = { 1.5f, 2 }; double dd = 1e300;
int f(void); int bad = f(); static int st = sizeof(struct b); unsigned char bytes[] = { 255, 256, -1 };
void g(void) { int a[3] = { 1, 2, 3 }; struct p q = { 1, 2 }; char m[] = "xyz"; static int c[2] = { 7 }; int i = f(), j = i + 1;
  struct b r = bb; struct p *pr = &q; char n[4] = { 'a', 'b' }; static char *ms = "z"; int k = { 3 }; }
