int g(int v);

int f(int v)
{
    return g(v) + 1;
}
