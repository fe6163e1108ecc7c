/* Expression statements discard their value; only the calls and the assignment have effects. */
int x;
int *p;
int f(void);
void g(void)
{
    x == 1;
    f(), x;
    x = 1, f();
    *p;
    -x;
}
