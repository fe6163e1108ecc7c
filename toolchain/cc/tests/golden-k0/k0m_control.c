/* Switch, bit-field stores and a struct copy, checked by main with a separate exit code for each. */
struct flags { unsigned a : 1; unsigned b : 3; unsigned c : 4; } fl;
struct pair { int x, y; char name[6]; } p1, p2;
int hits;
int classify(int v)
{
    switch (v) {
    case 1: return 10;
    case 2: return 20;
    case 5: return 50;
    default: return -1;
    }
}
void setbits(int v)
{
    fl.a = 1;
    fl.b = v;
    /* For v = 3 this reads back 3 and stores 5, which fits the 4 bits of c. */
    fl.c = fl.b + 2;
}
void copy(void) { p2 = p1; }
__interrupt void tick(void) { hits = hits + 1; }
int main(void)
{
    if (classify(2) != 20 || classify(5) != 50 || classify(3) != -1) return 1;
    setbits(3);
    if (fl.a != 1 || fl.b != 3 || fl.c != 5) return 2;
    p1.x = 7;
    p1.y = -7;
    p1.name[4] = 'q';
    copy();
    if (p2.x != 7 || p2.y != -7 || p2.name[4] != 'q') return 3;
    /* main makes no call to tick, so hits is 0 unless an interrupt ran it. */
    return hits == 0 ? 0 : 4;
}
