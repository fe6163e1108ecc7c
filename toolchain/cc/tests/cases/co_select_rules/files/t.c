int g, h;
unsigned char b;
int *p;

void sum(void) { g = h + 1; }
void nested(void) { g = g + (h + (g - h)); }
void costs(void) { g = (g + h) + ((h + 1) * g); }
void bytes(void) { b = (unsigned char)g; }
void branch(void) { if (g < h) g = 0; }
void indirect(void) { *p = g; }
int masked(void) { return g & 7; }
int call(void) { return masked() + 1; }
