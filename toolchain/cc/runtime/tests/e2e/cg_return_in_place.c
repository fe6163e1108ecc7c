/* ccores: -zfe=r */
/* chips: KQ51254 */
/* Returns in place (front-end letter r) before the end of a function: in
   a branch, a loop and a switch, with values of each width, a structure
   and none. Exit status names the first wrong result. */
struct pair { int a; long b; };
int g;

int first_over(const int *v, int n, int limit)
{
    int i;
    for (i = 0; i < n; i++)
        if (v[i] > limit) return i;
    return -1;
}

long scaled(long x)
{
    if (x > 3) return x * 2;
    g++;
    return x;
}

double half(double x)
{
    if (x < 0) return -x / 2;
    return x / 2;
}

struct pair make(int a)
{
    struct pair p;
    p.a = a;
    p.b = 100000L;
    if (a < 0) {
        p.b = -1;
        return p;
    }
    p.b += a;
    return p;
}

char kind(int c)
{
    switch (c) {
    case 1: return 'a';
    case 2: g += 10; return 'b';
    default: break;
    }
    return 'z';
}

void count(int n)
{
    if (n == 0) return;
    g += n;
}

int main(void)
{
    static const int v[5] = { 1, 4, 9, 16, 25 };
    struct pair p;
    if (first_over(v, 5, 8) != 2 || first_over(v, 5, 99) != -1) return 1;
    if (scaled(7) != 14 || scaled(1) != 1 || g != 1) return 2;
    if (half(-3.0) != 1.5 || half(5.0) != 2.5) return 3;
    p = make(-2);
    if (p.a != -2 || p.b != -1) return 4;
    p = make(5);
    if (p.a != 5 || p.b != 100005L) return 5;
    if (kind(1) != 'a' || kind(2) != 'b' || kind(7) != 'z' || g != 11) return 6;
    count(0);
    count(4);
    if (g != 15) return 7;
    return 0;
}
