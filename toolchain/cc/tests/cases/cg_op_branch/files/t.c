/* ARGS: -zfe=Finputi -O -K2 t.c t.asm */
/* EXIT: 0 */
/* Compares and branches: a compare's value is 1 or 0 through NCC, MOVN
   and a fresh label; branches take the long forms, signed or unsigned by
   the operands; a switch through a table checks its index with BNC16
   before the jump and lists its cases with .DATA.H. */
int less(int a, int b) { return a < b; }
int below(unsigned a, unsigned b) { return a < b; }
int lequal(long a) { return a == 7L; }
int pick(int a, int b)
{
    if (a <= b)
        return 1;
    if ((unsigned)a > (unsigned)b)
        return 2;
    return 3;
}
int count(int n)
{
    int s = 0;
    while (n != 0) {
        s += n;
        n--;
    }
    return s;
}
int x;
void sw(int v)
{
    switch (v) {
    case 1: x = 1; break;
    case 2: x = 5; break;
    case 3: x = 7; break;
    case 4: x = 2; break;
    case 5: x = 9; break;
    case 6: x = 4; break;
    default: x = 0;
    }
}
