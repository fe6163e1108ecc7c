/* Paired complements and negations cancel; ~-x equals x - 1 in two's complement. */
int x, y;
void neg(void) { y = ~~x; y = -(-x); y = ~-x; y = ~~~x; }
