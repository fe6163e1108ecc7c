/* The sieve of Eratosthenes over 2,000 bytes, and the primes summed. */

#define LIMIT 2000

static unsigned char composite[LIMIT];

static unsigned int kernel(void)
{
    unsigned int i, j, count = 0, sum = 0;
    /* The array keeps its marks between calls, so each run clears it. */
    for (i = 0; i < LIMIT; i++)
        composite[i] = 0;
    /* Stops after 44, as 45 * 45 = 2025 is past the limit; a composite below 2000 has a factor of
       44 or less. */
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

#include "bench_main.h"
