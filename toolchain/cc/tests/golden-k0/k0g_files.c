/*
 * The line markers assign the first declarations to t.h, the rest to k0g_files.c.
 */
# 1 "t.h"
typedef unsigned char byte;
struct point { int x, y; };
static int twice(int v)
{
    return v + v;
}
# 1 "k0g_files.c"
byte flag;
struct point origin;

int main(void)
{
    origin.x = twice(2);
    flag = 1;
    return origin.x == 4 && flag == 1 ? 0 : 1;
}
