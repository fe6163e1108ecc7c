/* x goes 4, 5, 4, 3, then 4 and 5 in cmp, so only the second cmp sets r. */
int x;
unsigned char c;
int r;
void inc(void) { x = x + 1; }
void dec(void) { x = x - 1; }
void incc(void) { c = c + 1; }
void cmp(void) { if ((x += 1) == 5) r = 1; }
int main(void)
{
    x = 4;
    inc();
    dec();
    dec();
    c = 255;
    incc();
    cmp();
    cmp();
    return x == 5 && c == 0 && r == 1 ? 0 : 1;
}
