/* x gets a * b ahead of an if whose arms overwrite x, read it or leave it alone. */
int x, y;
void moved(int a, int b, int c) { x = a * b; if (c) { x = 0; } else { y = x; } }
void both_redefine(int a, int b, int c) { x = a * b; if (c) { x = 0; } else { x = 1; } y = x; }
void used_first(int a, int b, int c) { x = a * b; if (c) { y = x; x = 0; } else { y = x + 1; } }
void then_only(int a, int b, int c) { x = a * b; if (c) x = 0; y = x; }
