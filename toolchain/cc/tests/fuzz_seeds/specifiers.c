/* Type, sign, storage and qualifier words in varied orders, repeated or contradictory, alone and
   through typedefs that already carry a qualifier. */
long long long x; short long y; short char c; signed float f; int int i; int float z;
static extern int se; static static int ss; long float lf; long char lc; unsigned u; signed s;
const volatile unsigned long int cvul; char signed cs; long unsigned ul; short int unsigned sui;
int __interrupt ii; void __interrupt __nosavereg handler(void); __far __near int fn;
typedef const int ci; const ci cci; typedef volatile char vc; volatile vc vvc;
