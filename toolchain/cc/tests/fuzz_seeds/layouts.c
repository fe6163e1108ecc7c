/* Struct, union and enum layouts at their edges: padding, nested tags, bit-field widths in and out
   of range; fn then reads members through several levels. */
struct a { char c; int i; };
struct b { char c; long l; char d; };
/* a and b need 3 + 14 = 17 bits, so they cannot share a 16-bit unit; the unnamed :0 closes the
   unit before d. */
struct c { unsigned a : 3; unsigned b : 14; unsigned : 0; unsigned d : 2; char e; unsigned f : 16; unsigned g : 1; };
struct d { struct e { struct f { struct g { char x; long y : 17; } g1; char z; } f1; int w : 3; } e1; union h { char c; long l; struct a in; } u; };
union i { struct c c; struct b b; char arr[7]; unsigned bits : 31; };
struct j { long big : 32; long bad : 33; int neg : -1; char one : 8; char two : 9; short :0; int q : 65536; int r : 0x7fffffff; };
struct k { char c; struct a arr[3][2]; struct k *self; int fam[]; };
/* M1 follows 32767 and becomes 32768; M3 is -32769. */
enum m { M0 = 32767, M1, M2 = -32768, M3 = M2 - 1, M4 = 65535U, M5 = sizeof(struct d), M6 = 'x' };
struct n { int n1; } ; struct n { int n2; };
void fn(void) { struct a x1; struct b x2; struct c x3; struct d x4; union i x5; struct k x6;
  struct { char c; int i; } l1; struct { unsigned a : 3; unsigned b : 14; } l2; union { char c; long l; } l3; struct { __far int x; } l4;
  x4.e1.f1.g1.y = x3.b + x5.bits + x6.arr[2][1].i + l1.i + sizeof(struct d) + sizeof(union i); }
f(a, b, c) int a; char b; struct a c; { return a + b + c.i; }
g(a, b) register a; double b; { struct a { long q; } l; return a; }
