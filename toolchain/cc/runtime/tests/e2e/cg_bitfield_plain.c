/* chips: KQ51254 */
/* A plain int bit-field is unsigned by default: it reads, compares and
   takes initializers as the unsigned field it is stored as, while a
   signed one keeps its sign. Exit status names the first wrong result. */
struct bf { int f : 3; signed h : 3; unsigned u : 3; int g : 5; } s;
struct w { int f : 3; } v = { 5 };

int main(void)
{
    int x = (s.f = -1);
    if (x != 7) return 1;
    if (s.f != 7) return 2;
    if (v.f != 5) return 3;
    if (!(s.f == 7)) return 4;
    if (s.f == -1) return 5;
    if (s.f < 0) return 6;
    s.h = -1;
    if (s.h != -1 || !(s.h == -1)) return 7;
    s.u = 9;
    if (s.u != 1) return 8;
    s.g = 20;
    s.g += 20;
    if (s.g != 8) return 9;
    s.f = 3;
    s.f--;
    if (s.f != 2 || s.h != -1) return 10;
    return 0;
}
