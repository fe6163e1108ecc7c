/* Branches that return constants; a 1 and 0 pair can become the condition's own value. */
int gt(int a, int b) { if (a > b) return 1; else return 0; }
int le(int a, int b) { if (a > b) return 0; else return 1; }
int both(int a, int b) { if (a > 0 && b > 0) return 0; else return 1; }
char narrow(int a) { if (a) return 1; else return 0; }
int two(int a, int b) { if (a > b) return 2; else return 0; }
/* The body returns on its first pass, so 5 needs a of 0. */
int loop(int a) { while (a) { if (a > 1) return 1; else return 0; } return 5; }
