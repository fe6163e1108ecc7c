/* Stand-ins for the two profile routines, so that the program can read
   its own counters: the first descriptor handed to init is kept, and
   countup adds 1 to the entry's count. Nothing here branches, so the
   file gets no branch point of its own and calls nothing. */
struct bp_descriptor { unsigned long name, counters, points, registered, reserved; };
struct bp_counter { unsigned long line, value, hits; };

struct bp_descriptor *bp_descriptor_seen;
unsigned bp_init_calls;

void __far ___cc_branch_profile_init(struct bp_descriptor *d)
{
    bp_descriptor_seen = d;
    ++bp_init_calls;
}

void __far ___cc_branch_profile_countup(struct bp_counter *c)
{
    ++c->hits;
}
