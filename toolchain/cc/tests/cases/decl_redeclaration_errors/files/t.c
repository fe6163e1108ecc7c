/* Repeats names with a different linkage, type or kind. */
int b = 1;
static int b;
int c;
long c;
typedef int t;
int t;
