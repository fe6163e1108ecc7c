/* Symbols of many kinds: bit-field members, a two-dimensional array, static and extern objects, a
   variadic function, an interrupt handler, a local and a label. */
struct flags {
    unsigned mode : 2;
    unsigned level : 3;
};
int a[3][4];
static int hidden;
extern int shared;
struct flags state;

static int helper(int x)
{
    return x + hidden;
}

int total(int n, ...)
{
    return n;
}

__interrupt void tick(void)
{
    hidden++;
}

int use(int p)
{
    int local = p;
again:
    local += helper(local) + shared;
    if (local < 0)
        goto again;
    return local + a[1][2] + state.level;
}
