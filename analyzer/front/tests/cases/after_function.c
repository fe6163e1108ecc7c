/* Takes x's address in initializers before and after a function. */
int x;
int *before = &x;
int f(void)
{
  return x;
}
int *after = &x;
