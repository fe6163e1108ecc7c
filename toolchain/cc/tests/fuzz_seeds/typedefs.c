/* Typedef names built on one another, qualified from outside, redeclared, and hidden by a
   parameter, a local typedef or an object. */
typedef unsigned char BYTE; typedef BYTE *PBYTE; typedef PBYTE APB[4]; typedef int FN(int);
volatile BYTE vb; const PBYTE cpb; APB apb; FN *fnp; FN fn; BYTE BYTE;
typedef struct { int x, y; } Point; Point pt, *ppt, pts[8]; typedef Point Point;
typedef int T; void q(T T); int r(void) { T x; { typedef char T; T y; } return 0; }
typedef enum { RED, GREEN = 5, BLUE } Color; Color col = GREEN; enum E { A, B } e1;
