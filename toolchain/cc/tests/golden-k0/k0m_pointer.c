/* Loads and stores through an array index, a pointer and a struct member; store writes through p
   into main's local v, so both must read 9. */
int a[10];
int *p;
struct s { int f, g; } st;
int get(int k) { return a[k]; }
void put(int k, int v) { a[k] = v; }
int deref(void) { return *p; }
void store(int v) { *p = v; }
int field(struct s *q) { return q->g; }
void bump(void) { st.g = st.g + 1; }
int main(void)
{
    int v = 0;
    put(3, 11);
    p = &v;
    store(9);
    st.g = 41;
    bump();
    if (get(3) != 11 || deref() != 9 || v != 9) return 1;
    return field(&st) == 42 ? 0 : 2;
}
