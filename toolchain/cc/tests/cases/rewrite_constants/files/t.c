/* Constants can merge: shifts 3 and 4 make 7, masks 12 and 10 leave 8. */
int x, y;
void shifts(void) { y = (x << 3) << 4; y = (x << 9) << 9; y = (x & 12) & 10; y = ~x & ~y; }
