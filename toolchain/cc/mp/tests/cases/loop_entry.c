/* Two counted loops: one is entered because 0 < 10, the other is not because 10 < 5 fails. */
int n;
void use(int);
void f(void) { int i; for (i = 0; i < 10; i++) use(i); }
void g(void) { int i; for (i = 10; i < 5; i++) use(i); }
