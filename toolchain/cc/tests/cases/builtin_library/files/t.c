int strlen(char *);
void *memcpy(void *, const void *, unsigned int);
int printf(const char *, ...);
static int strcmp(const char *, const char *);
void f(void)
{
    memcpy(0, 0, 1, 2);
}
