/* File-scope static and const declarations that nothing here refers to. */
static int unused;
static int g(void);
const int k;
