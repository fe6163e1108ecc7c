/* Reads members through structs and pointers, including a bit-field. */
struct s { int a; long b; unsigned f : 3; } st, *sp;
struct inc *ip;
struct t { char c; int z; };
int x;
int *p;
void f(void)
{
    x = st.a;
    x = sp->b;
    x = sp->f;
    p = &st.f;
    x = st.z;
    x = sp->q;
    x = x.a;
    x = x->a;
    x = ip->a;
    x = (&st)->b;
    /* The dot binds first, so this is *&(st.a). */
    x = *&st.a;
}
