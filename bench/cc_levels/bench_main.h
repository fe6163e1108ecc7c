/* The main of every program of the benchmark: the program's kernel run
   REPS times (-DREPS=N, 1 by default; a volatile count, so that no level
   can run it fewer times), then its last result printed, the same at every
   repetition count. */
#include <stdio.h>

#ifndef REPS
#define REPS 1
#endif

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
