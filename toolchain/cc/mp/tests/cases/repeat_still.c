/* Adds two ints, with no loop and no repeated expression. */
int add(int x, int y) { return x + y; }
