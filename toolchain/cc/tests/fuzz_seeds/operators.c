/* Operators on mixed operands: pointer differences, index and base swapped, constant zero
   divisors, an oversized shift. */
struct s { int a; long b; unsigned f : 3; } st, *sp;
long *lp; int *p, *q, a[4], x, y; char c; unsigned u;
void f(void) { x = p - q; lp = 1 + lp; x = a[y] + y[a]; x = st.b + sp->f; x = !(x < y) && (0 || y);
  x = x ? 0 : p; p = &*p; x = *&x; x = u >> 3; c <<= 9; x = 1 / 0; x = x % 0; x = (x, 0) || y; }
