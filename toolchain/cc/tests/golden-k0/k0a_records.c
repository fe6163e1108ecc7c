/* main takes both counters before and after one pick(0) and checks the differences, 3 and 4; f(0)
   is 1, so a becomes 1. */
extern unsigned long __builtin_cover_calls, __builtin_trace_calls;
int a, b;

int f(int c)
{
    return c + 1;
}

int pick(int c)
{
    if (c)
        return 1;
    a = b && f(c);
    return 0;
}

int main(void)
{
    unsigned long cover, trace;
    int r;
    b = 1;
    cover = __builtin_cover_calls;
    trace = __builtin_trace_calls;
    r = pick(0);
    cover = __builtin_cover_calls - cover;
    trace = __builtin_trace_calls - trace;
    return r != 0 || a != 1 || cover != 3 || trace != 4;
}
