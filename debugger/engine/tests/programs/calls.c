/* A call chain three deep: main -> f(3) -> g(2, 0x1234). */
int depth;
int g(int a, int b) { depth = a + b; return depth; }
int f(int x) { return g(x - 1, 0x1234); }
int main(void) { return f(3); }
