/* ccores -zfe=Finputi t.c t.asm: I/O objects reserve their bytes in IO,
   direct-page objects go to DIRDATA, or DIRCONST with their copy in
   DIRINIT; statics are LI_ labels without .GLOBAL; an external reference
   is declared */
__io unsigned char port;
__io int wport;
__direct int dp;
__direct char dc = 9;
static int hidden = 4;
static char bss;
extern int elsewhere;
void f(void) { static int counter = 1; }
