/* A 16-tap FIR filter over 256 samples, long accumulator. */

#define TAPS 16
#define SAMPLES 256

/* The table is symmetric, so reading the samples forwards or backwards gives the same sum. */
static const int coef[TAPS] = {
    -12, 31, -58, 97, -150, 230, -380, 1200, 1200, -380, 230, -150, 97, -58, 31, -12
};
/* The extra TAPS samples let the last outputs read ahead: n = 255 reads up to in[270]. */
static int in[SAMPLES + TAPS];
static int out[SAMPLES];

static void fill(void)
{
    unsigned int i;
    unsigned int x = 777;
    for (i = 0; i < SAMPLES + TAPS; i++) {
        x = x * 25173u + 13849u;
        in[i] = (int)(x >> 4) - 2048;
    }
}

static void fir(void)
{
    int n, k;
    /* One product can reach 2048 * 1200 = 2457600, too large for a 16-bit int. */
    long acc;
    for (n = 0; n < SAMPLES; n++) {
        acc = 0;
        for (k = 0; k < TAPS; k++)
            acc += (long)in[n + k] * coef[k];
        out[n] = (int)(acc >> 11);
    }
}

static unsigned int kernel(void)
{
    unsigned int sum = 0;
    int n;
    fill();
    fir();
    for (n = 0; n < SAMPLES; n++)
        sum = (sum << 1 | sum >> 15) ^ (unsigned int)out[n];
    return sum;
}

#include "bench_main.h"
