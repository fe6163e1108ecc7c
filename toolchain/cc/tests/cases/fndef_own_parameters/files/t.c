/* Sets old-style definitions against prototypes; their char parameters are compared as promoted
   int. */
int s(a) int a; { return a; } int s(long);
int same(a) int a; { return a; } int same(int);
int v(void); int v(a) int a; { return a; }
int c(a) char a; { return a; } int c(char);
int d(char); int d(a) char a; { return a; }
int t(a) int a; { return a; } int t();
