/* Each access uses the old pointer, which then moves one element. */
int y, v;
int *p;
struct P { int a, b; } *ps, s;
void post(void) { y = *p++; *p++ = v; y = *p--; s = *ps++; }
