/* Places a void call and a struct among arithmetic operands. */
void fv(void);
struct S { int a; } s;
int i;
void f(void)
{
    i = fv() + 1;
    i = 1 - fv();
    i = fv() * 2;
    i = s + 1;
    i = s - 1;
}
