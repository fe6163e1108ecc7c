/* Uses floating values as conditions, where nonzero is true, and steps them with compound
   operators. */
double d;
float f;
long double ld;
int g(void)
{
    int i = 0;
    if (d) i = 1;
    while (f) f = f - 1;
    for (; ld; ) ld = 0;
    do ; while (d);
    i = !d + !f;
    i = d && f;
    i = d || 0;
    i = f ? 1 : 2;
    d += 1;
    f++;
    --ld;
    d = -d;
    return d != 0 && f < 1.5;
}
