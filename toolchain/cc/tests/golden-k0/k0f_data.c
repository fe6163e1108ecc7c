/* Globals with and without initializers, including an address and a long beyond 16 bits. */
int counter;
char flag = 1;
static int table[3] = { 1, 2, 3 };
const char text[] = "ab";
long big = 70000L;
int *pointer = &counter;
