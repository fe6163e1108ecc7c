/* Static initializers in many shapes; elements that a list omits become zero. */
void f(void)
{
  static char s[10] = "abc";
  static int a[4] = {1, 2};
  static struct { unsigned a:3, b:5; } bits = {1, 2};
  static char exact[3] = "abc";
  static char open[] = "ab";
  static int wide[3] = L"xy";
  /* Three values fill rows in order, making two rows with m[1][1] zero. */
  static int m[][2] = {1, 2, 3};
  static struct S { int i; char c; } pairs[2] = {{1, 2}, 3, 4};
  static struct { struct S in; long z; } nested = {{5}, 6};
  static union { char c; long l; } u = {7};
  static double d = 1.5;
  static int *p = &a[1];
}
