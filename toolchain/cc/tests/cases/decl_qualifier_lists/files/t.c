char * __near __far p; /* WARNING 1361: __near and __far can not be specified at the same time */
int * const const q; /* WARNING 1082: multiple `const' specified */
int * __io __direct r; /* WARNING 1369: __io and __direct can not be specified at the same time */
const volatile const int v; /* WARNING 1082: multiple `const' specified */
__far __near int w; /* WARNING 1361: __near and __far can not be specified at the same time */
int * volatile * const volatile * volatile s;
char __far * __near * __far t;
