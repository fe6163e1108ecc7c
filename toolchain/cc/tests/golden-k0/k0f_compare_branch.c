/* Comparisons against constants above one byte are tested on both sides: 300 matches and 299 does
   not, while 301 is greater and 300 is not. */
int x;
void f(void) { x = x + 1; }
int c;
void g(void) { if (c == 300) x = 1; }
int pick(int v)
{
    if (v == 7) return 1;
    if (v > 300) return 2;
    return 0;
}
int main(void)
{
    x = 4;
    f();
    if (x != 5) return 1;
    c = 300;
    x = 0;
    g();
    if (x != 1) return 2;
    c = 299;
    x = 0;
    g();
    if (x != 0) return 3;
    if (pick(7) != 1 || pick(301) != 2 || pick(300) != 0) return 4;
    return 0;
}
