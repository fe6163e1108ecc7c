int x;
unsigned char c;
int r;
void inc(void) { x = x + 1; }
void dec(void) { x = x - 1; }
void incc(void) { c = c + 1; }
void cmp(void) { if ((x += 1) == 5) r = 1; }
