/* Conversions decide the result here: uc promotes to int, so 255 + 1 is 256. */
int x;
long l;
unsigned char uc;
unsigned u;
void f(void)
{
    l = l / 40000;
    l = (l + 40000) / 3;
    l = (l + 40000) < l;
    x = x >> u;
    x = (uc + 1) / 2;
    x = (uc + 1) >> 2;
    x = (uc + 1) == 2;
    x = (uc + 1) < 2;
}
