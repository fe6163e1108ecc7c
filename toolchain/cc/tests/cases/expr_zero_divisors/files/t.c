/* Divides by constant zeros: plain, long and folded from 2 - 2. */
int x;
double d;
void f(void)
{
    int y;
    y = 1/0;
    y = x % 0;
    y = x / 0;
    y = 7 % 0;
    x /= 0;
    x %= 0;
    d = d / 0;
    y = x / 0L;
    y = x / (2 - 2);
}
