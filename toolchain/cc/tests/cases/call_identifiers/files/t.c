/* Assigns addresses and enumerators: A is 0, B is 5. */
int *p;
int a[3];
int fn(void);
enum e { A, B = 5 } x;
void f(void)
{
    register int r;
    p = &r;
    x = B;
    x = A;
    p = a;
    p = (int *)fn;
}
