/* Parameter lists with void, with an ellipsis and in the old style. */
int none(void) { return 0; }
int some(int a, ...) { return a; }
int old(x, y) int x; char y; { return x + y; }
