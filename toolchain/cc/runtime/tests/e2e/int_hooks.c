/* The coverage, trace and branch-profile routines: each counts and
   changes nothing else; the counts stop at their largest value. The
   branch-profile pair is far in every model. Exit status names the first
   wrong count. */
void __builtin_cover(void);
void __builtin_trace(void);
extern unsigned long __builtin_cover_calls, __builtin_trace_calls;

struct descriptor {
    unsigned long name, counters, points, registered, reserved;
};
struct counter {
    unsigned long line, value, hits;
};
void __far ___cc_branch_profile_init(struct descriptor*);
void __far ___cc_branch_profile_countup(struct counter*);
extern unsigned long __cc_branch_profile_files;

struct descriptor first = {0x1000UL, 0x2000UL, 2UL, 0UL, 0UL};
struct descriptor second = {0x1100UL, 0x2100UL, 1UL, 0UL, 0UL};
struct counter counters[2] = {{12UL, 1UL, 0UL}, {13UL, 2UL, 0xFFFFFFFEUL}};

int main(void)
{
    int i;
    for (i = 0; i < 3; ++i) __builtin_cover();
    __builtin_trace();
    if (__builtin_cover_calls != 3UL || __builtin_trace_calls != 1UL) return 1;
    __builtin_trace_calls = 0xFFFFFFFEUL;
    __builtin_trace();
    __builtin_trace();
    if (__builtin_trace_calls != 0xFFFFFFFFUL || __builtin_cover_calls != 3UL) return 2;

    ___cc_branch_profile_init(&first);
    ___cc_branch_profile_init(&second);
    ___cc_branch_profile_init(&first);
    if (first.registered != 1UL || second.registered != 2UL || __cc_branch_profile_files != 2UL) return 3;
    if (first.name != 0x1000UL || first.counters != 0x2000UL || first.points != 2UL || first.reserved != 0UL) return 4;

    for (i = 0; i < 5; ++i) ___cc_branch_profile_countup(&counters[0]);
    ___cc_branch_profile_countup(&counters[1]);
    ___cc_branch_profile_countup(&counters[1]);
    if (counters[0].hits != 5UL || counters[0].line != 12UL || counters[0].value != 1UL) return 5;
    if (counters[1].hits != 0xFFFFFFFFUL || counters[1].line != 13UL) return 6;
    return 0;
}
