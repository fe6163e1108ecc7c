/* chips: KQ51254 */
/* Pointer objects of every width where the model puts them: data
   pointers, far data pointers and function pointers, initialised and
   zeroed, called and followed. (The far object keeps it off chip series
   0, whose far loads the simulator does not decode.) */
int g = 3;
__far int fg = 4;
int *gp = &g;
int __far *fgp = &fg;
int *zero_ptr;

static int one(void) { return 1; }
static int two(void) { return 2; }
int (*fp)(void) = one;
int (*table[2])(void) = {one, two};
int (*zero_fp)(void);

static int call(int (*f)(void)) { return f(); }

int main(void) {
  int *lp = &g;
  int (*lf)(void) = two;
  if (*gp != 3 || *fgp != 4 || *lp != 3) return 1;
  if (zero_ptr || zero_fp) return 2;
  *fgp = 5;
  if (fg != 5) return 3;
  if (fp() != 1 || lf() != 2 || call(fp) != 1 || call(lf) != 2) return 4;
  if (table[0]() != 1 || table[1]() != 2) return 5;
  fp = table[1];
  if (fp() != 2) return 6;
  gp = 0;
  return gp != 0;
}
