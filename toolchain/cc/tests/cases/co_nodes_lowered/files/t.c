int g;
static int count;
extern int h(int, int);
int f(int a, long b)
{
    volatile int v;
    char c;
    v = a + 1;
    c = (char)b;
    g = v * count;
    return h(g, c) + (a > 3);
}
