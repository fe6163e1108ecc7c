/* Calls with missing, extra and mismatched arguments, directly and through a pointer table. */
void g(void);
int h(int a, int b);
int pr(const char *, ...);
void s(long);
struct tag;
void takes(struct tag);
int v;
struct other { int i; } o;
int *ip;
char c;
void f(void)
{
    g(1);
    g();
    h();
    h(1, 2, 3);
    h(1, 2);
    pr("x", g());
    /* Default promotions pass 1.5f as double and c as int. */
    pr("x", 1.5f, c);
    s(c);
    s(2.5);
    h(undeclared_name, 2);
    h(v, 2);
    h(o, 2);
    h(ip, 2);
    takes(o);
    pr("x", o);
}
int (*table[2])(int);
void indirect(void)
{
    table[1](2, 3);
}
