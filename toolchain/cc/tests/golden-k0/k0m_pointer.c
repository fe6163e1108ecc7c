int a[10];
int *p;
struct s { int f, g; } st;
int get(int k) { return a[k]; }
void put(int k, int v) { a[k] = v; }
int deref(void) { return *p; }
void store(int v) { *p = v; }
int field(struct s *q) { return q->g; }
void bump(void) { st.g = st.g + 1; }
