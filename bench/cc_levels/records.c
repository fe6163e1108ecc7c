/* A table of 48 records walked through pointers: each record's fields
   are updated from its neighbour's, then the table is checksummed. */

#define COUNT 48

struct record {
    int key;
    unsigned char flags;
    int value;
    struct record *next;
};

static struct record table[COUNT];

static void fill(void)
{
    int i;
    unsigned int x = 555;
    for (i = 0; i < COUNT; i++) {
        x = x * 25173u + 13849u;
        table[i].key = (int)(x >> 3);
        table[i].flags = (unsigned char)x;
        table[i].value = i;
        /* 7 and 48 share no factor, so each record is the neighbour of exactly one other, and none
           is its own: 0 leads to 3, 3 to 24, 24 to 27. */
        table[i].next = &table[(i * 7 + 3) % COUNT];
    }
}

static void update(void)
{
    struct record *r;
    int round;
    for (round = 0; round < 8; round++)
        for (r = table; r < table + COUNT; r++) {
            if (r->flags & 1)
                r->value += r->next->key;
            else
                r->value -= r->next->value >> 1;
            /* Rotates right by one bit, so the eight rounds test each bit once and leave flags as
               they began. */
            r->flags = (unsigned char)(r->flags >> 1 | r->flags << 7);
        }
}

static unsigned int kernel(void)
{
    unsigned int sum = 0;
    int i;
    fill();
    update();
    for (i = 0; i < COUNT; i++)
        sum = (sum << 1 | sum >> 15) ^ (unsigned int)table[i].value;
    return sum;
}

#include "bench_main.h"
