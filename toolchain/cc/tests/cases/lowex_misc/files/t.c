/* Discarded values, a struct conditional and a comma that yields the incremented i. */
struct S { int a, b; } s1, s2;
int *p, a[4], c;
void f(int i) { *p; (void)c; a[i] += 2; s1 = c ? s1 : s2; c = (i++, i); }
