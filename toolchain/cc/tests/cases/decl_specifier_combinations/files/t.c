long long long x1; /* WARNING 1170: `long long' type specifier is used */ /* ERROR 4077: invalid long specified for declaration of `x1' */
short long x2; /* ERROR 4074: invalid short or long specified for declaration of `x2' */
short char x3; /* ERROR 4073: invalid short or long specified with char for declaration of `x3' */
signed float x4; /* ERROR 4075: invalid signed or unsigned specified for declaration of `x4' */
int int x5; /* ERROR 4177: too many same data types specified for declaration of `x5' */
int float x6; /* ERROR 4072: different data types specified for declaration of `x6' */
static extern int x7; /* ERROR 4076: multiple storage class specifier specified for declaration of `x7' */
static static int x8; /* WARNING 1086: duplicate storage class specifier specified for declaration of `x8' */
long float x9; /* WARNING 1148: invalid `long float' type specifier: treated as `double' */
double x9;
long char x10; /* ERROR 4167: `long char' type specifier is forbidden */
unsigned long int x11;
long int long x12; /* WARNING 1170: `long long' type specifier is used */
typedef const int ci;
const ci x13; /* WARNING 1084: typedefed type already qualified with `const' */
int __interrupt x14; /* WARNING 1251: __interrupt or __subinterrupt do not operate on function declarator */
int x14;
void __interrupt handler(void);
void f(void, int); /* ERROR 4107: invalid parameter declaration after void type in parameter list */
int; /* WARNING 1087: no name specified in declaration */
static int; /* WARNING 1112: useless storage class specifier `static' specified */
const long; /* WARNING 1105: useless type qualifier specified */
typedef int; /* WARNING 1112: useless storage class specifier `typedef' specified */
