/* The switch forms: cases that make a jump table indexed from 0, one
   indexed by the value less the smallest case (also a negative one), a
   chain of compares for a few cases, and compare trees for sparse cases
   (deep enough to recurse), on signed, unsigned and byte controlling
   values, with and without default; long controlling values, which only
   ever make a chain, near the limits of 32 bits. At -K0 the front end
   builds every switch as a chain of compares; the tables and trees come
   with the optimisation letter E (int_switch_tables.c). Exit status
   names the first wrong answer. */

/* Cases 0..7: a table without subtraction. */
static int dense(int v)
{
    switch (v) {
    case 0: return 10;
    case 1: return 11;
    case 2: return 12;
    case 3: return 13;
    case 4: return 14;
    case 5: return 15;
    case 6: /* falls through */
    case 7: return 17;
    default: return -1;
    }
}

/* Cases 10..25 with holes: a table of value - 10. */
static int offset(unsigned v)
{
    int r = 0;
    switch (v) {
    case 10: r = 1; break;
    case 11: r = 2; break;
    case 12: r = 3; break;
    case 13: r = 4; break;
    case 15: r = 5; break;
    case 16: r = 6; break;
    case 17: r = 7; break;
    case 19: r = 8; break;
    case 20: r = 9; break;
    case 21: r = 10; break;
    case 23: r = 11; break;
    case 25: r = 12; break;
    }
    return r;
}

/* Negative cases -6..5. */
static int negative(signed char v)
{
    switch (v) {
    case -6: return 1;
    case -5: return 2;
    case -4: return 3;
    case -3: return 4;
    case -2: return 5;
    case -1: return 6;
    case 0: return 7;
    case 1: return 8;
    case 3: return 9;
    case 5: return 10;
    default: return 0;
    }
}

/* Five cases or fewer: a chain of compares. */
static int chain(int v)
{
    switch (v) {
    case 3: return 1;
    case 1000: return 2;
    case -7: return 3;
    case 42: return 4;
    default: return 5;
    }
}

/* Sparse values: a compare tree. */
static int tree(int v)
{
    switch (v) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 100: return 4;
    case 200: return 5;
    case 300: return 6;
    default: return 0;
    }
}

/* Twenty sparse values, unordered in the source: the tree recurses. */
static int big_tree(unsigned v)
{
    switch (v) {
    case 5000: return 14;
    case 7: return 1;
    case 60000U: return 20;
    case 90: return 3;
    case 33: return 2;
    case 150: return 4;
    case 999: return 9;
    case 300: return 5;
    case 450: return 6;
    case 600: return 7;
    case 800: return 8;
    case 1500: return 10;
    case 2000: return 11;
    case 3000: return 12;
    case 4000: return 13;
    case 8000: return 15;
    case 12000: return 16;
    case 20000: return 17;
    case 33000U: return 18;
    case 45000U: return 19;
    default: return 0;
    }
}

/* Long values: dense cases from 100000 and cases spread over 32 bits. */
static int long_table(long v)
{
    switch (v) {
    case 100000L: return 1;
    case 100001L: return 2;
    case 100002L: return 3;
    case 100003L: return 4;
    case 100004L: return 5;
    case 100005L: return 6;
    case 100006L: return 7;
    default: return 0;
    }
}

static int long_tree(long v)
{
    switch (v) {
    case -2147483647L - 1: return 1;
    case -70000L: return 2;
    case -1L: return 3;
    case 0L: return 4;
    case 65535L: return 5;
    case 65536L: return 6;
    case 2147483647L: return 7;
    default: return 0;
    }
}

struct expect {
    int value;
    int answer;
};

static const struct expect dense_cases[] = {
    {0, 10}, {1, 11}, {5, 15}, {6, 17}, {7, 17}, {8, -1}, {-1, -1}, {32767, -1}, {-32767 - 1, -1},
};
static const struct expect offset_cases[] = {
    {10, 1}, {13, 4}, {14, 0}, {18, 0}, {25, 12}, {9, 0}, {26, 0}, {0, 0}, {-1, 0}, {24, 0},
};
static const struct expect negative_cases[] = {
    {-6, 1}, {-1, 6}, {0, 7}, {5, 10}, {-7, 0}, {2, 0}, {6, 0}, {-128, 0}, {127, 0},
};
static const struct expect chain_cases[] = {
    {3, 1}, {1000, 2}, {-7, 3}, {42, 4}, {0, 5}, {7, 5},
};
static const struct expect tree_cases[] = {
    {1, 1}, {2, 2}, {3, 3}, {100, 4}, {200, 5}, {300, 6}, {0, 0}, {4, 0}, {150, 0}, {301, 0}, {-1, 0},
};
static const struct expect big_tree_cases[] = {
    {7, 1}, {33, 2}, {90, 3}, {150, 4}, {300, 5}, {450, 6}, {600, 7}, {800, 8}, {999, 9}, {1500, 10},
    {2000, 11}, {3000, 12}, {4000, 13}, {5000, 14}, {8000, 15}, {12000, 16}, {20000, 17}, {-32536, 18},
    {-20536, 19}, {-5536, 20}, {0, 0}, {8, 0}, {1000, 0}, {-1, 0}, {4500, 0},
};

static const long long_values[] = {100000L, 100006L, 99999L, 100007L, -2147483647L - 1, -70000L, -1L, 0L,
                                   65535L, 65536L, 2147483647L, 65537L, -69999L, 34464L};
static const int long_table_answers[] = {1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
static const int long_tree_answers[] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0};

#define COUNT(t) (sizeof t / sizeof t[0])

int main(void)
{
    unsigned i;
    for (i = 0; i < COUNT(dense_cases); ++i)
        if (dense(dense_cases[i].value) != dense_cases[i].answer) return 1 + i;
    for (i = 0; i < COUNT(offset_cases); ++i)
        if (offset((unsigned)offset_cases[i].value) != offset_cases[i].answer) return 20 + i;
    for (i = 0; i < COUNT(negative_cases); ++i)
        if (negative((signed char)negative_cases[i].value) != negative_cases[i].answer) return 40 + i;
    for (i = 0; i < COUNT(chain_cases); ++i)
        if (chain(chain_cases[i].value) != chain_cases[i].answer) return 60 + i;
    for (i = 0; i < COUNT(tree_cases); ++i)
        if (tree(tree_cases[i].value) != tree_cases[i].answer) return 80 + i;
    for (i = 0; i < COUNT(big_tree_cases); ++i)
        if (big_tree((unsigned)big_tree_cases[i].value) != big_tree_cases[i].answer) return 100 + i;
    for (i = 0; i < COUNT(long_values); ++i) {
        if (long_table(long_values[i]) != long_table_answers[i]) return 140 + i;
        if (long_tree(long_values[i]) != long_tree_answers[i]) return 160 + i;
    }
    return 0;
}
