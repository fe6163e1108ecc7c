/* A 16x16 int matrix multiply. */

#define N 16

static int a[N][N], b[N][N], c[N][N];

static void fill(void)
{
    int i, j;
    unsigned int x = 2024;
    for (i = 0; i < N; i++)
        for (j = 0; j < N; j++) {
            x = x * 25173u + 13849u;
            /* With a 16-bit unsigned int the shift leaves 0 to 31, so the entries run from -16 to
               15. */
            a[i][j] = (int)(x >> 11) - 16;
            x = x * 25173u + 13849u;
            b[i][j] = (int)(x >> 11) - 16;
        }
}

static void matmul(void)
{
    /* With such entries s stays within 16 * 256 = 4096, which fits a 16-bit int. */
    int i, j, k, s;
    for (i = 0; i < N; i++)
        for (j = 0; j < N; j++) {
            s = 0;
            for (k = 0; k < N; k++)
                s += a[i][k] * b[k][j];
            /* Stored, not added, so c needs no clearing between runs. */
            c[i][j] = s;
        }
}

static unsigned int kernel(void)
{
    unsigned int sum = 0;
    int i, j;
    fill();
    matmul();
    /* With 16 bits the two shifts rotate sum, so the order of the entries counts. */
    for (i = 0; i < N; i++)
        for (j = 0; j < N; j++)
            sum = (sum << 3 | sum >> 13) + (unsigned int)c[i][j];
    return sum;
}

#include "bench_main.h"
