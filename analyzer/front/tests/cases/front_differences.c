/* Far pointers, a long shift, an undeclared tag and a block-level extern. */
struct S { int a; int b; };
struct S __far *fp;
long big = 1L << 40;
int f(struct T *t);
int g(void)
{
  extern int b[];
  return ((struct S __far *)fp)->b + b[1];
}
