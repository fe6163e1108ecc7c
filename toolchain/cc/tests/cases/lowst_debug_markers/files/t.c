/*
 * Line markers place inc in u.h and f in t.c within one unit.
 */
# 1 "t.c"
# 1 "u.h" 1
static int inc(int v)
{
    return v + 1;
}
# 3 "t.c" 2
int f(int p)
{
    int local = inc(p);
again:
    if (local < 0)
        goto again;
    {
        typedef int word;
        word w = local;
        return w;
    }
}
