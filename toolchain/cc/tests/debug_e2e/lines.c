/* The fixture of the -g object check: two functions, one with a loop;
   the object's debug records are compared with lines.dump. */
int total;

static int add(int a, int b)
{
    return a + b;
}

int sum(int n)
{
    int i;
    total = 0;
    for (i = 0; i < n; i++)
        total = add(total, i);
    return total;
}
