/* Int division and remainder and a float sum run on globals, checked against exact results. */
int a, b;
float x, y;
void f(void)
{
    a = a / b;
    b = a % b;
    x = x + y;
}
int main(void)
{
    a = -7;
    b = 2;
    x = 1.5f;
    y = 2.25f;
    f();
    /* a = -7 / 2 = -3, then b = -3 % 2 = -1 */
    if (a != -3 || b != -1) return 1;
    if (x != 3.75f) return 2;
    return 0;
}
