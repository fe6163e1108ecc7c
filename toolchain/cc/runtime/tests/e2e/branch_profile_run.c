/* ccores: -zfe=p */
/* Branch profiling with the library's routines: every kind of branch
   still goes its way with the profile calls in place, the results stay
   as they were, and the file's descriptor is registered once. */
extern unsigned long __cc_branch_profile_files;

static int classify(int c)
{
    switch (c) {
    case 'a': case 'e': case 'i': case 'o': case 'u': return 1;
    case ' ': return 2;
    default: return c >= '0' && c <= '9' ? 3 : 0;
    }
}

static long mix(const char *s, int *vowels, int *digits)
{
    long h = 0;
    int k = 0;
    while (s[k]) {
        int kind = classify(s[k]);
        if (kind == 1 || (kind == 3 && s[k] != '0'))
            h = h * 31 + s[k];
        else if (!kind && s[k] > 'm')
            h -= s[k];
        *vowels += kind == 1;
        *digits += kind == 3 ? 1 : 0;
        ++k;
    }
    while (h > 100000L || h < -100000L) h /= 7;
    return h;
}

int main(void)
{
    int vowels = 0, digits = 0;
    long h;
    if (__cc_branch_profile_files != 0) return 1;
    h = mix("profile 2027 the branches of zqn", &vowels, &digits);
    if (vowels != 7 || digits != 4) return 2;
    if (h != mix("profile 2027 the branches of zqn", &vowels, &digits)) return 3;
    if (vowels != 14) return 4;
    /* Both functions and main called init; only the first numbered it. */
    if (__cc_branch_profile_files != 1) return 5;
    return 0;
}
