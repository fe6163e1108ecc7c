/* Branches the optimiser decides: a constant the propagation leaves, a
   dominating test of the same variable, unsigned compares with zero, a
   pointer given an address and a switch on a constant. Exit status
   names the first wrong result. */
int g, a;
unsigned u;

int decide(int x)
{
    int k = 3, *p;
    g = 0;
    if (k < 5) g += 1; else g += 2;
    if (5 < k) g += 4;
    if (x < 10) { if (x < 20) g += 8; }
    if (x > 10) { if (x < 5) g += 16; }
    if (x >= 3) { if (x > 2) g += 32; else g += 64; }
    if (u < 0) g += 128;
    if (0 <= u) g += 256;
    p = &a;
    if (p != 0) g += 512;
    switch (k + 4) { case 0: g += 1000; break; case 1: case 2: g += 2000; break; case 3: case 4: g += 3000; break;
                     default: g += 4000; }
    return g;
}

int main(void)
{
    if (decide(1) != 1 + 8 + 256 + 512 + 4000) return 1;
    if (decide(15) != 1 + 32 + 256 + 512 + 4000) return 2;
    if (decide(3) != 1 + 8 + 32 + 256 + 512 + 4000) return 3;
    if (decide(-40) != 1 + 8 + 256 + 512 + 4000) return 4;
    return 0;
}
