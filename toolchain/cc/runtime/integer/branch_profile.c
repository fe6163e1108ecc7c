/* The two routines that branch profiling calls. Each profiled file has a
   descriptor of five 32-bit words (the address of the profile's file
   name, the address of its counter table, the number of branch points,
   then two words the compiler sets to 0) and a table of 12-byte counter
   entries (the statement's line and the branch point's two values).

   The compiler's references to them carry no call kind, and such a call
   is a far one: both are far functions in every memory model. */

struct __cc_branch_profile_descriptor {
    unsigned long name;
    unsigned long counters;
    unsigned long points;
    unsigned long registered; /* set to the file's registration number */
    unsigned long reserved;
};

struct __cc_branch_profile_counter {
    unsigned long line;
    unsigned long value;
    unsigned long hits; /* counted up at each pass, stopping at its largest */
};

/* How many profiled files have run their first profiled function. */
unsigned long __cc_branch_profile_files;

/* Called before each profiled function's first jump: the first call for
   a file numbers its descriptor, later ones change nothing. */
void __far ___cc_branch_profile_init(struct __cc_branch_profile_descriptor *d)
{
    if (d->registered == 0)
        d->registered = ++__cc_branch_profile_files;
}

/* Called each time a branch point is passed. */
void __far ___cc_branch_profile_countup(struct __cc_branch_profile_counter *c)
{
    if (c->hits != 0xFFFFFFFFUL)
        ++c->hits;
}
