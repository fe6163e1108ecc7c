/* One sum reads through a pointer parameter and from a global. */
char *text;
int count;

int get(int *q)
{
    return *q + count;
}
