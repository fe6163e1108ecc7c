/* Bubble sort of 64 ints. */

#define N 64

static int a[N];

static void fill(void)
{
    int i;
    unsigned int x = 4321;
    for (i = 0; i < N; i++) {
        x = x * 25173u + 13849u;
        a[i] = (int)x;
    }
}

static void bubble(int *v, int n)
{
    int i, j, t;
    /* After pass i the largest i + 1 values are in place at the end, so the inner loop stops
       earlier each time and j + 1 stays below n. */
    for (i = 0; i < n - 1; i++)
        for (j = 0; j < n - 1 - i; j++)
            if (v[j] > v[j + 1]) {
                t = v[j];
                v[j] = v[j + 1];
                v[j + 1] = t;
            }
}

static unsigned int kernel(void)
{
    unsigned int sum = 0;
    int i;
    /* Needed on every call: bubble sorts in place, and a repeated run would otherwise start from
       sorted data. */
    fill();
    bubble(a, N);
    for (i = 0; i < N; i++)
        sum = sum * 31u + (unsigned int)a[i];
    return sum;
}

#include "bench_main.h"
