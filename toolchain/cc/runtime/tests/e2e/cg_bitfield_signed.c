/* ccores: -zfe=Lbit-signed */
/* chips: KQ51254 */
/* With plain bit-fields signed, the plain field of cg_bitfield_plain.c
   reads back with its sign. Exit status names the first wrong result. */
struct bf { int f : 3; } s;
struct w { int f : 3; } v = { 3 };

int main(void)
{
    int x = (s.f = -1);
    if (x != -1) return 1;
    if (s.f != -1 || !(s.f == -1) || s.f >= 0) return 2;
    s.f = 5;
    if (s.f != -3) return 3;
    if (v.f != 3) return 4;
    return 0;
}
