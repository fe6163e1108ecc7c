/* Floating operands as tests; !1.5 folds to 0. */
double d;
float f;
int x;
void g(void)
{
    if (d) x = 1;
    while (f) ;
    x = !d;
    x = d ? 1 : 2;
    x = d && f;
    x = !1.5;
}
