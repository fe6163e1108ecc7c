/* Calls memcpy before this unit defines it as a forward byte copy. */
typedef unsigned int size_t;
void *memcpy(void *, const void *, size_t);
char a[8], b[8];
void f(void)
{
    memcpy(a, b, 8);
}
void *memcpy(void *d, const void *s, size_t n)
{
    char *to = d;
    const char *from = s;
    while (n--) *to++ = *from++;
    return d;
}
