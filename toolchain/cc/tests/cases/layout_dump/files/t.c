/* Local structs and unions that exercise alignment and bit-field packing. */
void f(void)
{
    struct { char c; int i; } x;
    struct b { char c; long l; char d; } y;
    struct c { unsigned a:3; unsigned b:14; } z;
    /* The zero-width field closes the unit, so b starts a new one. */
    struct d { unsigned a:3; unsigned :0; unsigned b:2; } w;
    union e { char c; long l; } u;
    struct h { char c; unsigned a:3; unsigned b:13; } t;
    struct k { long a:4; long b:14; } q;
    struct g { __far int x; } v; /* WARNING 1362: __far operates struct or union member */
}
