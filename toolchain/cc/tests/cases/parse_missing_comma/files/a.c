/* h follows f, giving the parser a further definition to reach. */
int g(int, int);
int f(int a, int b)
{
  return g(a b);
}
int h(void) { return 0; }
