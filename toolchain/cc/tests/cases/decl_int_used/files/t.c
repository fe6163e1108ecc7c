int i; /* WARNING 1272: `int' is used for declaration `i' */
unsigned u; /* WARNING 1272: `unsigned int' is used for declaration `u' */
signed s;
unsigned int *p;
long l;
int f(int a); /* WARNING 1272: `int' is used for declaration `a' */
