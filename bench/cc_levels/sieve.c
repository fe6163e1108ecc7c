/* The sieve of Eratosthenes over 2,000 bytes, and the primes summed. */
#include <stdio.h>

#ifndef REPS
#define REPS 1
#endif

#define LIMIT 2000

static unsigned char composite[LIMIT];

static unsigned int kernel(void)
{
    unsigned int i, j, count = 0, sum = 0;
    for (i = 0; i < LIMIT; i++)
        composite[i] = 0;
    for (i = 2; i * i < LIMIT; i++)
        if (!composite[i])
            for (j = i * i; j < LIMIT; j += i)
                composite[j] = 1;
    for (i = 2; i < LIMIT; i++)
        if (!composite[i]) {
            count++;
            sum += i;
        }
    return count * 7u + sum;
}

volatile int reps = REPS;

int main(void)
{
    unsigned int r = 0;
    int k;
    for (k = 0; k < reps; k++)
        r = kernel();
    printf("%u\n", r);
    return 0;
}
