/* The steps chain on x: 6 + 3 = 9, 9 & 3 = 1, then -1, and ~(-1) = 0; sc goes from -30 to -10. */
int x, y;
signed char sc;
void add(void) { x = x + y; }
void and(void) { x = y & x; }
void neg(void) { x = -x; }
void inv(void) { x = ~x; }
void addc(void) { sc = sc + 20; }
int sum(int a, int b) { int t = a + b; return t * 3; }
int main(void)
{
    x = 6;
    y = 3;
    add();
    and();
    neg();
    inv();
    sc = -30;
    addc();
    return x == 0 && sc == -10 && sum(2, 5) == 21 ? 0 : 1;
}
