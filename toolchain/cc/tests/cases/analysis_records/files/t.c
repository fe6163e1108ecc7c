/* Holds one function that compiles and one using an undeclared name. */
int total;

int good(int v)
{
    total = total + v;
    return total;
}

int bad(int v)
{
    if (v)
        total = undeclared;
    return v;
}
