/* Enumerators build on earlier ones: a is 0, b is 1 and c is 4. */
enum e { a, b = a + 1, c = b * 4, d = sizeof(a) };
int x[c];
int f(void) { return d + c; }
