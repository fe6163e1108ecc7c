# 1 "/work/src/user.c"
# 1 "/work/src/user.h" 1
int g(int v);
# 3 "/work/src/user.c" 2

int f(int v)
{
    return g(v) + 1;
}
