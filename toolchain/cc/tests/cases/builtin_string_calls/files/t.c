/* String calls on literals, whose lengths are known, and on pointers. */
char buf[8];
char *p;
unsigned n;
void f(void)
{
    strcpy(buf, "abc");
    strcpy(buf, p);
    n = strlen("hello");
    n = strlen(p);
}
