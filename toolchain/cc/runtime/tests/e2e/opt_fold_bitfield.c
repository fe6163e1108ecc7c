/* A bit-field read right after the store of the same field takes the
   stored value brought to the field's width; a store to another field
   of the word between keeps that, a store to the whole word does not.
   Exit status names the first wrong result. */
struct s { signed int f : 3; int g : 4; unsigned int h : 5; } s;
union w { struct s b; int all; } w;

int test_eq(int v) { s.f = v; if (s.f == 3) return 1; return 0; }
int width(int v) { s.f = v; return s.f; }
int other_field(int v, int x) { s.f = v; s.g = x; return s.f + s.g; }
int whole_word(int v) { w.b.f = v; w.all = 0x7fff; return w.b.f; }
unsigned unsigned_field(unsigned v) { s.h = v; return s.h; }
/* Byte fields are worked in words and converted back. */
struct c { unsigned char c : 3; signed char d : 4; } t;
int byte_field(unsigned v) { t.c = v; return t.c; }
int byte_test(int v) { t.d = v; if (t.d == -2) return 1; return 0; }

int main(void)
{
    if (test_eq(3) != 1 || test_eq(11) != 1 || test_eq(4) != 0) return 1;
    if (width(5) != -3 || width(-1) != -1 || width(12) != -4) return 2;
    if (other_field(9, 7) != 1 + 7) return 3;
    if (whole_word(1) != -1) return 4;
    if (unsigned_field(37) != 5) return 5;
    if (byte_field(13) != 5) return 6;
    if (byte_test(14) != 1 || byte_test(-2) != 1 || byte_test(2) != 0) return 7;
    return 0;
}
