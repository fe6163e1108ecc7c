/* ccores -zfe=Finputi -zbe=alloc_normal t.c t.asm: each value kind in
   DCONST, the names and reservations of the copies in INIT; the string's
   45 bytes make two .SDATA lines of 30 and 15 */
int x = 5;
char s[] = "tab\t quote\" backslash\\ \001\177\200\377 0123456789abcdef";
float f = 1.5f;
double d = -2.5;
long l = -70000L;
unsigned long ul = 4000000000UL;
signed char sc = -1;
int a[10] = {0};
int *p = &x + 2;
char *q = s;
void g(void);
void (*fp)(void) = g;
