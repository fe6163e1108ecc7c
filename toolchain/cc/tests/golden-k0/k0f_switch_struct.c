/* A switch, bit-fields, a struct assignment and a struct passed by value, with a separate exit
   code for each group of checks. */
struct flags { unsigned ready : 1; unsigned mode : 3; unsigned count : 4; };
struct pair { int a; int b; long c; };
struct flags status;
struct pair first = { 1, 2, 3L }, second;

static int classify(int v)
{
    switch (v) {
    case 1: return 10;
    case 2: return 20;
    case 5: return 50;
    default: return -1;
    }
}

static int total(struct pair p)
{
    return p.a + p.b + (int)p.c;
}

int main(void)
{
    status.ready = 1;
    status.mode = 5;
    /* mode holds 5, so count gets 7, which fits its 4 bits. */
    status.count = status.mode + 2;
    second = first;
    if (classify(2) != 20 || classify(7) != -1) return 1;
    if (status.count != 7 || !status.ready) return 2;
    if (total(second) != 6) return 3;
    return 0;
}
