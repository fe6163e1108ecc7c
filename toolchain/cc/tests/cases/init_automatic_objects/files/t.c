/* Initializes locals from a call, string, list, struct copy and address. */
int f(void);
struct S { int a; char b; };
int g(struct S s)
{
  int i = f();
  char t[4] = "ab";
  struct S u = {1, 2};
  struct S v = s;
  int *p = &i;
  return i + t[0] + u.a + v.b + *p;
}
