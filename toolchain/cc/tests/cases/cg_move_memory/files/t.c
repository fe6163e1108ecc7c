/* ARGS(near): -zfe=Finputi t.c t.asm */
/* EXIT(near): 0 */
/* ARGS(series0): -zfe=Finputi -zbe=513series=kq51050 t.c t.asm */
/* EXIT(series0): 0 */
/* ARGS(large): -zfe=Finputi -ml t.c t.asm */
/* EXIT(large): 0 */
/* Loads and stores: words go straight into their register, bytes and
   longs through A; constants by their size (MOVN, MOV, an immediate);
   two far variables of one section share one bank load; an I/O variable
   has the I: prefix and no bank; a far pointer gives its bank through
   ADB, or in chip series 0 its whole address through A with the MOVP
   codes; a displacement beyond 16 bits goes through RL2; float and
   double constants are stored by their bits. */
int g;
unsigned char uc;
signed char sc;
long gl;
int __far fa;
int __far fb;
__io unsigned char port;
volatile int vol;
int *p;
int __far *fp;
float fl;
double db;

void f(int x)
{
  int y;
  long z;
  y = g;
  g = 200;
  uc = 200;
  uc = 9;
  sc = y;
  z = gl;
  gl = 70000;
  gl = -1;
  fa = 1;
  fb = y;
  port = 3;
  y = port;
  vol = 4;
  y = vol;
  *p = y;
  p[3] = 5;
  *fp = 7;
  y = fp[3];
  fp[20000] = y;
  fl = 1.5f;
  db = 2.5;
  z = x;
  x = y;
}
