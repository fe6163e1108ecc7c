/* Arithmetic across mixed widths and signedness. */
long l1, l2;
unsigned long ul;
float f1;
double d1;
int i1;
unsigned char uc;
void f(void)
{
  l1 = l1 * l2 + i1;
  ul = ul >> 3;
  l1 = l1 >> i1;
  f1 = f1 / 2.0f + i1;
  d1 = f1 * d1;
  i1 = (int)d1;
  i1 = -i1;
  i1 = ~uc;
  uc = i1 % 7;
  /* & binds before ^, and ^ before |, so l2 is masked first. */
  l1 = (l1 << 2) | (l2 & 0xff) ^ ul;
}
void g(int a, int b)
{
  int c;
  c = a * b + a;
  i1 = c - b;
}
