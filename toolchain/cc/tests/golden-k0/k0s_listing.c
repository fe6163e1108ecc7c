/* Calls to external, static and pointed-to functions, an interrupt handler with locals, inline asm
   and an empty function. */
int g(int v);
int (*handler)(void);
static int helper(int v)
{
    return v;
}

int calls(int a, int b)
{
    return g(a) + g(b) + g(a / b) + helper(a);
}

int through_pointer(void)
{
    return handler();
}

__interrupt void tick(void)
{
    volatile int pad[2];
    pad[0] = 1;
}

void with_asm(void)
{
    asm("\tNOP");
}

void leaf(void)
{
}
