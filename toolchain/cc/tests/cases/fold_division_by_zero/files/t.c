/* Constant zero divisors in statements and a bound, then a long shift. */
void f(void){ int y; y = 1/0; }
void g(void){ int x = 3; x = x % 0; }
int b[6 % 0];
void h(void){ int s; s = 2 << 20; }
