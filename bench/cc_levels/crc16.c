/* CRC-16 (CCITT, bit by bit) over 1 KB of pseudo-random bytes. */

static unsigned char buf[1024];

static void fill(void)
{
    unsigned int i;
    unsigned int x = 0x1234;
    for (i = 0; i < sizeof buf; i++) {
        x = x * 25173u + 13849u;
        /* Takes bits 8 to 15, which vary more than the low bits of this generator. */
        buf[i] = (unsigned char)(x >> 8);
    }
}

static unsigned int crc16(const unsigned char *p, unsigned int n)
{
    unsigned int crc = 0xFFFF;
    unsigned int i;
    int b;
    for (i = 0; i < n; i++) {
        /* Puts the byte in the top half of the 16-bit remainder, so that the eight shifts below
           work through its bits, highest first. */
        crc ^= (unsigned int)p[i] << 8;
        for (b = 0; b < 8; b++) {
            /* Bit 15 is tested before the shift moves it out of place. */
            if (crc & 0x8000)
                crc = (crc << 1) ^ 0x1021;
            else
                crc <<= 1;
        }
    }
    return crc;
}

static unsigned int kernel(void)
{
    fill();
    return crc16(buf, sizeof buf);
}

#include "bench_main.h"
