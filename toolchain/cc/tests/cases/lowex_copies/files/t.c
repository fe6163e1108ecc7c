/* Copies structs and unions whole; ps must address at least two elements. */
struct S { int a; char b[5]; long c; } s1, s2, *ps;
union U { long l; char c[4]; } u1, u2;
void f(void)
{
  s1 = s2;
  *ps = s1;
  ps[1] = *ps;
  u1 = u2;
}
void g(void)
{
  struct S t = { 1, "ab", 3L };
  char text[8] = "hello";
  s1 = t;
  text[0] = 0;
}
