# 1 "nowhere/u.c"
int x;
void f(void)
{
  x = 1;
}
