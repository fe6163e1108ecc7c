struct s { int a; };
struct s { int b; }; /* ERROR 4159: redefinition of tag `s' */
struct t;
union t; /* ERROR 4179: different kind tag declaration of `t' */ /* ERROR 4083: `union t' was declared as `struct t' previously */
struct d { int a; int a; }; /* ERROR 4108: duplicate member `a' in `struct d' */ /* ERROR 4080: invalid struct/union definition: zero size structure */
struct e { int a }; /* WARNING 1034: `;' expected at the end of member declaration */
void f(struct p *x); /* WARNING 1090: tag is declared first in parameter list: `struct p' has function prototype scope */
void g(struct q { int a; } y); /* WARNING 1090: tag is declared first in parameter list: `struct q' has function prototype scope */ /* WARNING 1168: `struct q' declared in parameter declaration */
struct n { struct n { int a; } x; }; /* ERROR 4159: redefinition of tag `n' */ /* ERROR 4080: invalid struct/union definition: zero size structure */
struct s *ok;
enum e1 { A = 40000 }; /* WARNING 1166: value of integral constant expression for enumerator `A' is out of range */
enum { B = 1.5 }; /* ERROR 4109: integral constant expression required for enumerator initialization of `B' */
enum e2 { C = 32767, D }; /* WARNING 1119: enumerator value exceeds INT_MAX */
int negative[D]; /* ERROR 4095: subscript of array is negative */
enum e1 { Z }; /* ERROR 4159: redefinition of tag `e1' */
struct z { int :0; }; /* ERROR 4117: size of `struct z' is zero */

void h(void)
{
    struct s outer;
    struct s { char c; } inner;
    union n *other_kind;
    struct s again;
    enum e2 later;
}
