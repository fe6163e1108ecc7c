/* The functions store their own number in r when their test holds, so a wrong branch shows in r;
   bad keeps the last failure. */
int x, r;
unsigned char uc;
signed char sc;
long l;
void z(void) { if (x) r = 1; }
void neg(void) { if (x < 0) r = 2; }
void byte(void) { if (uc < 200) r = 3; }
void sbyte(void) { if (sc > -1) r = 4; }
void lz(void) { if (l == 0) r = 5; }
void lt(int a, int b) { if (a < b) r = 6; }
int main(void)
{
    int bad = 0;
    x = 0;
    z();
    if (r != 0) bad = 1;
    x = -3;
    z();
    neg();
    if (r != 2) bad = 2;
    uc = 199;
    byte();
    if (r != 3) bad = 3;
    sc = -1;
    /* -1 > -1 is false, so r must still be 3 from byte(). */
    sbyte();
    if (r != 3) bad = 4;
    l = 0;
    lz();
    if (r != 5) bad = 5;
    lt(-2, 1);
    if (r != 6) bad = 6;
    return bad;
}
