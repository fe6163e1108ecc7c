/* ccores -zfe=Finputi -zbe=513dirsec_align1 t.c t.asm: direct-page sections
   aligned to 1, without alignment lines */
__io unsigned char port;
__io int wport;
__direct int dp;
__direct char dc = 9;
static int hidden = 4;
static char bss;
extern int elsewhere;
void f(void) { static int counter = 1; }
