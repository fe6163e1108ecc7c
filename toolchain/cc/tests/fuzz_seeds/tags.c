/* Tags defined, completed, reused as the wrong kind and hidden in an inner scope, with members of
   invalid type and bit-fields of zero or excess width. */
struct s { char c; int i; long l; unsigned a:3, b:14, :0, d:2; } s1, *ps, as[3];
union u { char c; long l; struct s in; unsigned f:5; } u1;
struct s; union u; struct s { int again; }; union s *wrong;
struct t { struct t *next; struct { int x; union { char c; int i; } v; } inner; } t1;
/* C takes 5 + 1 = 6, while E follows 32767 and becomes 32768, one past a signed 16-bit int. */
enum e { A, B = 5, C, D = 32767, E, F = -1 } e1;
enum { G = sizeof(struct s), H = sizeof(union u) + 1, I = 40000, J = 1.5 };
struct bits { int p:1; signed q:2; unsigned r:16; long w:33; char c:9; float f:3; enum e g:2; int :0; int z:0; };
struct mem { void v; int f(void); struct nothere n; int z[]; __far int x; __io int y; __near int n2; __direct int dd; };
struct empty { int :3; }; union nameless { int :0; }; struct dup { int a; char a; };
void proto(struct p *x, struct q { int a; } y, enum r { R1 } z);
void body(void)
{
    struct s local;
    struct s { char only; } hidden;
    struct a { struct b { struct c { int deep; } c1; } b1; } a1;
    enum e e2;
    enum e { K } e3;
}
