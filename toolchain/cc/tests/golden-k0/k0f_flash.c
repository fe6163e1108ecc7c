int a, b;
float x, y;
void f(void)
{
    a = a / b;
    b = a % b;
    x = x + y;
}
