/* Calls memcpy and puts with one argument more than their prototypes take. */
int strlen(char *);
void *memcpy(void *, const void *, unsigned int);
int printf(const char *, ...);
int puts(char *);
static int strcmp(const char *, const char *);
void f(void)
{
    memcpy(0, 0, 1, 2);
    printf("%d", 1);
    puts(0, 1);
}
