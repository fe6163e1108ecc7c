/* The second C module: one function never called. */
int beta_value(int v) { return v * 3; }
int alpha(void) { return beta_value(1); }
