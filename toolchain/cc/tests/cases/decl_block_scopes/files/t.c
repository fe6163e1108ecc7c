/* Redeclares file-scope names in blocks and pairs storage classes on one name. */
int a;
extern int e;
static int s;
void f(void)
{
    long a;
    int e;
    /* The static s is visible here, so this extern keeps internal linkage. */
    extern int s;
    register int r[2];
    const int c;
    extern int h(void);
    static int k(void);
    int m(void);
    {
        int inner;
    }
}
void g(void)
{
    extern int x1;
    auto int x1;
    extern int x2;
    register int x2;
    extern int x3;
    static int x3;
    extern int x4;
    typedef int x4;
}
void nested(void)
{
    char a;
    {
        short a;
    }
}
long a;
