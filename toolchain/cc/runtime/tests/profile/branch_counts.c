/* Compiled with -zfe=p and linked with branch_hooks.c: the counter table
   the descriptor names holds, per branch point, the statement's line,
   the point's value (its number in the file times 256, plus 1 for the
   branch reached, 2 for its fall-through) and the count. */
struct bp_descriptor { unsigned long name, counters, points, registered, reserved; };
struct bp_counter { unsigned long line, value, hits; };
extern struct bp_descriptor *bp_descriptor_seen;
extern unsigned bp_init_calls;

int count_odd(int n)
{
    int i, odd = 0;
    for (i = 0; i < n; ++i)
        if (i & 1)
            ++odd;
    return odd;
}

/* count_odd(5): the odd test is reached 5 times and falls through for
   i = 1 and i = 3. The loop's condition is evaluated 6 times, by one
   test or (when the optimising lowering guards the loop and tests at its
   foot) by two; those counts add up to 6 whatever the shape. */
int main(void)
{
    struct bp_counter *c;
    const char *name;
    unsigned long points, k, odd_tests = 0, loop_reached = 0;
    if (count_odd(5) != 2) return 1;
    if (!bp_descriptor_seen) return 2;            /* no init call */
    if (bp_init_calls != 2) return 3;              /* main, then count_odd */
    c = (struct bp_counter *)bp_descriptor_seen->counters;
    name = (const char *)bp_descriptor_seen->name;
    points = bp_descriptor_seen->points;
    if (points < 4) return 4;
    if (bp_descriptor_seen->registered != 0 || bp_descriptor_seen->reserved != 0) return 5;
    for (k = 0; k + 1 < points && c[k].line <= 16; k += 2) {
        if (c[k].line < 10) return 6;               /* within count_odd */
        if (c[k].value != ((k / 2 + 1) << 8 | 1) || c[k + 1].value != ((k / 2 + 1) << 8 | 2)) return 7;
        if (c[k + 1].line != c[k].line) return 8;
        if (c[k + 1].hits > c[k].hits) return 9;    /* falls through at most as often as reached */
        if (c[k].hits == 5 && c[k + 1].hits == 2)
            ++odd_tests;
        else
            loop_reached += c[k].hits;
    }
    if (odd_tests != 1) return 10;
    if (loop_reached != 6) return 11;
    for (k = 0; name[k]; ++k) ;
    if (k < 2 || name[k - 2] != '.' || name[k - 1] != 'd') return 12;
    return 0;
}
