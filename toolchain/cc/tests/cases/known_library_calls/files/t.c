/* Hand-declared library functions work on 8-byte arrays; strcpy needs a terminator within b. */
typedef unsigned int size_t;
void *memcpy(void *, const void *, size_t);
char *strcpy(char *, const char *);
size_t strlen(const char *);
char a[8], b[8];
size_t n;
void f(void)
{
    memcpy(a, b, 8);
    strcpy(a, b);
    n = strlen(a);
}
