/* Static initializers for bit-fields that fill units, leave gaps or share a union. */
void f(void)
{
  static struct { unsigned a:5, b:6, c:7; unsigned char d; unsigned e:3; } crossing = {0x1f, 0x2a, 0x55, 9, 5};
  static struct { unsigned char x:3, y:7; long z:20, w:14; } wide = {5, 0x41, 0x7BCDE, 0x1234};
  /* The unnamed field takes no initializer, so 2 goes to b and c is zero. */
  static struct { int a:4; unsigned :0; int b:4; char c; } unnamed = {1, 2};
  static union { unsigned f:12; long l; } u = {0xABC};
  static struct { int a; char b; int c; } padded = {1, 2, 3};
}
