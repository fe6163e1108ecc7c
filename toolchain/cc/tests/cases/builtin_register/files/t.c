/* Register and interrupt intrinsics with varying argument counts; __EI appears uncalled. */
int v;
void f(void)
{
    __regload(3);
    __regload(3, v, v);
    __regstore(17, v);
    __regload(15, v);
    __DI();
    __set_il(3);
    __set_vect(1, 2);
    v = __EI;
}
