/* String copy and compare loops of their own (no library calls). */

#define WORDS 24
#define LEN 20

static char src[WORDS][LEN];
static char dst[WORDS][LEN];

/* Copies the terminator as well, so d needs slen(s) + 1 bytes. */
static void scopy(char *d, const char *s)
{
    while ((*d++ = *s++) != 0)
        ;
}

static int scmp(const char *a, const char *b)
{
    /* Testing *a is enough: if b ends first, its 0 differs from *a and stops the loop. */
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return (unsigned char)*a - (unsigned char)*b;
}

static unsigned int slen(const char *s)
{
    const char *p = s;
    while (*p)
        p++;
    return (unsigned int)(p - s);
}

static void fill(void)
{
    int i, j, n;
    unsigned int x = 99;
    for (i = 0; i < WORDS; i++) {
        x = x * 25173u + 13849u;
        /* Gives 8 to 18 letters, so the terminator lands at index 18 at most, inside LEN. */
        n = 8 + (int)((x >> 8) % (LEN - 9));
        /* The first letter depends on i alone and differs in all 24 words, so scmp goes past it
           only when i equals j. */
        for (j = 0; j < n; j++)
            src[i][j] = (char)('a' + (i + j * 7) % 26);
        src[i][n] = 0;
    }
}

static unsigned int kernel(void)
{
    unsigned int sum = 0;
    int i, j, r;
    fill();
    for (i = 0; i < WORDS; i++)
        scopy(dst[i], src[i]);
    for (i = 0; i < WORDS; i++) {
        sum += slen(dst[i]);
        for (j = 0; j < WORDS; j++) {
            r = scmp(dst[i], src[j]);
            /* Only the sign of r enters the sum. */
            sum = sum * 3u + (unsigned int)(r < 0 ? 1 : r > 0 ? 2 : 0);
        }
    }
    return sum;
}

#include "bench_main.h"
