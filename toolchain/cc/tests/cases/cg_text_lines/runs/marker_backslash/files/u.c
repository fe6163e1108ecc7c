# 1 "sub\u.c"
int x;
void f(void)
{
  x = 1;
}
