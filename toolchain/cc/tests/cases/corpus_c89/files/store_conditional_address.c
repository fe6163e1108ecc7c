/* Stores conditional values through a stepped pointer, an indexed array and a member array. */
int f(char *p, int x) { return (*p++ = x ? 'a' : 'b'); }
void g(char *a, int s) { int c, x; a[c = 0] = s == 0 ? (x = 1, 'a') : (x = 2, 'b'); }
struct R { int n; int *v[4]; } *d;
int *h(int, long, int);
void k(int b, int n) { d->v[d->n] = h(b, b ? 0 : 65536L, n + 1); }
