/* model: L */
/* chips: KQ51254 */
/* Copies between 32-bit addresses through MEMCPYFF (structures, double
   values, a negated double) and the address of a frame object taken as a
   32-bit pointer, whose bank LOADSPB finds. Far data (models C and L):
   series 0 reads it with MOVPL, which the fast simulator does not decode,
   so the program runs on series 2 only. Exit status names the first
   wrong byte or value. */
struct record {
    char name[5];
    long value;
    int count;
};

struct record from = {"abcd", -123456789L, 77};
struct record to;
double d_from = 1.5;
double d_to;
double d_neg;

static int same_bytes(const void* a, const void* b, unsigned n)
{
    const unsigned char* p = a;
    const unsigned char* q = b;
    unsigned i;
    for (i = 0; i < n; ++i)
        if (p[i] != q[i]) return 0;
    return 1;
}

static void fill(struct record* r, int count)
{
    r->count = count;
}

int main(void)
{
    struct record local;
    static const unsigned char minus_one_and_half[8] = {0, 0, 0, 0, 0, 0, 0xF8, 0xBF};
    int i;

    to = from;
    if (!same_bytes(&to, &from, sizeof to)) return 1;
    if (to.value != -123456789L || to.count != 77 || to.name[3] != 'd') return 2;

    d_to = d_from;
    if (!same_bytes(&d_to, &d_from, sizeof d_to)) return 3;
    d_neg = -d_from;
    if (!same_bytes(&d_neg, minus_one_and_half, 8)) return 4;

    /* A frame object through a 32-bit pointer: the stack's bank. */
    local = from;
    fill(&local, 5);
    if (local.count != 5 || local.value != -123456789L) return 5;
    to = local;
    if (to.count != 5) return 6;

    /* A copy over bytes already written replaces every one of them. */
    for (i = 0; i < 5; ++i) to.name[i] = 'x';
    to = from;
    if (to.name[0] != 'a' || to.name[4] != 0) return 7;
    return 0;
}
