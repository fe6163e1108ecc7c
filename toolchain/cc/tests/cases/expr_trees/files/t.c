/* Expressions whose precedence and conversions shape the tree: && groups before ||. */
long *lp;
int *p, *q;
int a[4];
struct s { int a; long b; } st;
int x, y;
void f(void)
{
    lp = 1 + lp;
    x = p - q;
    x = a[y];
    x = x && 0 || y;
    p = &*p;
    x = st.b;
    x = 1 << 20;
    x = !(x < y);
    x = y ? 2 : 3;
}
