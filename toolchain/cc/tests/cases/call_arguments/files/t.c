void g(void);
int h(int a, int b);
int pr(const char *, ...);
void s(long);
struct tag;
void takes(struct tag);
int v;
char c;
void f(void)
{
    g(1);
    g();
    h();
    h(1, 2, 3);
    h(1, 2);
    pr("x", g());
    pr("x", 1.5f, c);
    s(c);
    s(2.5);
    h(undeclared_name, 2);
    h(v, 2);
}
