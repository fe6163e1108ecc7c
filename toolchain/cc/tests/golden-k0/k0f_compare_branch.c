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
