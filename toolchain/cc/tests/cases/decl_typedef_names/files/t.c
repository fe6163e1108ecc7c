typedef int T;
T x;
typedef T *P;
P p, *pp;
const T c;
void g(T t, P);
T (*fp)(T);
typedef unsigned char BYTE;
volatile BYTE port;
typedef volatile BYTE VB;
volatile VB twice; /* WARNING 1085: typedefed type already qualified with `volatile' */
T int bad; /* ERROR 4072: different data types specified for declaration of `bad' */
