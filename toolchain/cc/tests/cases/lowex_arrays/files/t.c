/* Copies elements by index; b[i + 1] needs i from -1 to 2. */
int a[4], b[4];
char x;
int y;
void f(int i) { a[i] = b[i]; }
void g(void) { x = y; }
void h(int i) { a[2] = 7; y = b[i + 1]; }
