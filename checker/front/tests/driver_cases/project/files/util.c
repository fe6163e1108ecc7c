/*
 * Sample helpers for main.c: `scale(1)` gives 2, `scale(12)` gives 36.
 */
#include "config.h"
#include "util.h"

int scale(int value)
{
    int spare;
    switch (value) {
    case 1:
        return 2;
    }
    goto done;
done:
    return value * FACTOR;
}

byte low(unsigned value)
{
    byte b = value & 0xff;
    return b + 1;
}
