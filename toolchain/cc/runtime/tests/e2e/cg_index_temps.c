/* chips: KQ51254 */
/* Two variable index parts with a call or a side effect in the stored
   value: the partial address lives across the call in a register of the
   pointer's width (near or far), whatever the element's width, and a
   far store goes through the bank of the address. Exit status names the
   first wrong result. */
long tl[3][4];
unsigned long tu[4][3];
char tc[3][4];
float tf[3][4];
double td[3][4];
int ti[2][3][4];
struct row { int a; long b[4]; } tr[3];
/* From a random program (an internal error of the register allocation,
   whose register for the partial address had a member's width). */
struct cell { long b; } cells[2][30];
int c = 1, d = 1, e = 1, k = 3;

long fl(void) { return 5; }
char fc(void) { return 5; }
double fd(void) { return 2.5; }
unsigned long fu(void) { return tu[k][k - 1]; }

int main(void)
{
    long (*p)[4] = tl;
    double x;
    tl[c][d] = fl();
    if (tl[1][1] != 5) return 1;
    tl[c][d] = k++;
    if (tl[1][1] != 3 || k != 4) return 2;
    tl[c][d] += k++;
    if (tl[1][1] != 7 || k != 5) return 3;
    tc[c][d] = fc();
    if (tc[1][1] != 5) return 4;
    tf[c][d] = (float)fl();
    if (tf[1][1] != 5.0f) return 5;
    td[c][d] = 5;
    x = td[c][d];
    if (x != 5.0 || &td[c][d] != &td[1][1]) return 6;
    td[c][d] = fd();
    if (td[1][1] != 2.5) return 7;
    k = 2;
    tu[2][1] = 0x12345678UL;
    if (fu() != 0x12345678UL) return 8;
    ti[e][c][d] = k++;
    if (ti[1][1][1] != 2) return 9;
    tr[c].b[d] = fl();
    if (tr[1].b[1] != 5 || tr[1].a != 0) return 10;
    p[c][d + 1] = fl() + 1;
    if (tl[1][2] != 6 || tl[1][1] != 7) return 11;
    cells[1][1].b = 0x12345678L;
    cells[d][c].b &= 0x0F0F0F0FL;
    if (cells[1][1].b != 0x02040608L) return 12;
    cells[c][d].b |= fl();
    if (cells[1][1].b != 0x0204060DL || cells[1][0].b != 0 || cells[1][2].b != 0) return 13;
    return 0;
}
