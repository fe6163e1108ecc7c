/* Calls undeclared names, pointers with and without prototypes, and an int. */
int (*fp)(int);
int (*old)();
int n;
void f(void)
{
    extern int later(void);
    k(2);
    k(3);
    fp(1);
    old(1);
    n(1);
    n = q;
}
void g(void)
{
    later();
}
