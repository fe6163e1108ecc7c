/* A packet parser as a state machine: sync byte, length, payload,
   checksum; good packets add their payload up, bad ones are counted. */

#define STREAM 768

enum state { HUNT, LENGTH, PAYLOAD, CHECK };

static unsigned char stream[STREAM];

struct result {
    unsigned int good;
    unsigned int bad;
    unsigned int total;
};

static void fill(void)
{
    unsigned int i = 0, k, n;
    unsigned int x = 31337;
    unsigned char sum;
    /* A round writes at most 20 bytes: sync, length, 16 of payload, checksum and one of noise. The
       test keeps that much room. */
    while (i + 20 < STREAM) {
        x = x * 25173u + 13849u;
        /* Gives 1 to 16, the range the parser accepts. */
        n = 1 + ((x >> 8) & 15);
        stream[i++] = 0x7E;
        stream[i++] = (unsigned char)n;
        sum = (unsigned char)n;
        for (k = 0; k < n; k++) {
            x = x * 25173u + 13849u;
            stream[i] = (unsigned char)(x >> 7);
            sum += stream[i++];
        }
        /* one packet in eight carries a wrong checksum */
        stream[i++] = (unsigned char)((x & 7) == 3 ? sum + 1 : sum);
        /* Nothing keeps the noise from being 0x7E. The parser would then read the next packet's
           sync byte as a length of 126, count it as bad and hunt again. */
        if ((x & 3) == 1)
            stream[i++] = (unsigned char)(x >> 3); /* noise between packets */
    }
    /* Zero is no sync byte, so a hunting parser passes over the tail. */
    while (i < STREAM)
        stream[i++] = 0;
}

/* Adds to the counters in r without clearing them, so the caller must set them to zero first. */
static void parse(const unsigned char *p, unsigned int n, struct result *r)
{
    enum state st = HUNT;
    unsigned int i, left = 0, acc = 0;
    unsigned char sum = 0, c;
    for (i = 0; i < n; i++) {
        c = p[i];
        switch (st) {
        case HUNT:
            if (c == 0x7E)
                st = LENGTH;
            break;
        case LENGTH:
            /* A length of 0 must not get through: --left would wrap to the largest unsigned value
               and the payload would never end. */
            if (c == 0 || c > 16) {
                r->bad++;
                st = HUNT;
            } else {
                left = c;
                /* The checksum covers the length byte too, as in fill. */
                sum = c;
                acc = 0;
                st = PAYLOAD;
            }
            break;
        case PAYLOAD:
            sum += c;
            acc += c;
            if (--left == 0)
                st = CHECK;
            break;
        case CHECK:
            if (c == sum) {
                r->good++;
                /* The payload sum is held in acc until the checksum agrees, so a bad packet adds
                   nothing to total. */
                r->total += acc;
            } else {
                r->bad++;
            }
            st = HUNT;
            break;
        }
    }
}

static unsigned int kernel(void)
{
    struct result r;
    r.good = r.bad = r.total = 0;
    fill();
    parse(stream, STREAM, &r);
    return r.good * 1000u + r.bad * 100u + r.total;
}

#include "bench_main.h"
