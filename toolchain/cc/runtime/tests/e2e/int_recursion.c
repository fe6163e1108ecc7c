/* Recursion: each call has its own frame and the caller's values survive
   the callee. Exit status names the first wrong result. */
static int fib(int n)
{
    return n < 2 ? n : fib(n - 1) + fib(n - 2);
}

static int ackermann(int m, int n)
{
    if (m == 0) return n + 1;
    if (n == 0) return ackermann(m - 1, 1);
    return ackermann(m - 1, ackermann(m, n - 1));
}

static int is_odd(unsigned n);

static int is_even(unsigned n)
{
    return n == 0 ? 1 : is_odd(n - 1);
}

static int is_odd(unsigned n)
{
    return n == 0 ? 0 : is_even(n - 1);
}

/* Long values across the recursion, through MULL and MODL. */
static long factorial(int n)
{
    return n <= 1 ? 1L : (long)n * factorial(n - 1);
}

static long gcd(long a, long b)
{
    return b == 0 ? a : gcd(b, a % b);
}

/* A value computed before the recursive call is used after it. */
static int digit_sum(int n)
{
    int last;
    if (n == 0) return 0;
    last = n % 10;
    return digit_sum(n / 10) + last;
}

int main(void)
{
    if (fib(15) != 610) return 1;
    if (ackermann(2, 3) != 9) return 2;
    if (ackermann(3, 2) != 29) return 3;
    if (!is_even(40) || is_even(41)) return 4;
    if (!is_odd(33) || is_odd(32)) return 5;
    if (factorial(12) != 479001600L) return 6;
    if (gcd(1234567890L, 987654321L) != 9L) return 7;
    if (gcd(-48L, 18L) != 6L) return 8;
    if (digit_sum(32109) != 15) return 9;
    return 0;
}
