/* Two-armed ifs whose arms share an expression, in some after an assignment, a store or a call
   that may change its operands. */
int x, y, g;
int cell[2];
void both(int a, int b, int c) { if (c) x = a * b + 1; else y = a * b - 1; }
void defined_first(int a, int b, int c) { if (c) { b = g + 1; x = a * b + 1; } else y = a * b - 1; }
int stored_first(int *p, int c) { int r; if (c) { cell[0] = 40; r = p[0] + 1; } else r = p[0] - 1; return r; }
void bump(void);
int after_call(int c) { int r; if (c) { bump(); r = g * 2; } else r = g * 2 + 1; return r; }
int loaded(int *p, int c) { int r; if (c) r = p[0] + 1; else r = p[0] - 1; return r; }
