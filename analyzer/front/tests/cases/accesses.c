/* Reads, writes, an address taken and a call's result stored. */
int a, b;
int *p;
int get(void);
void f(void)
{
  a = b;
  p = &a;
  b = get();
}
