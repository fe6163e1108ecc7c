/*
 * Sample unit that scales LIMIT and returns a `char`.
 */
#include "config.h"
#include "util.h"

static int unused_counter;

int main(void)
{
    int total;
    char c;
    c = 300;
    total = scale(LIMIT);
    if (total = 0)
        return 1;
    return c;
}
