/* Block-scope externs that name file-scope statics and so keep internal linkage. */
static int g;
void h(void) { extern int g; g = 1; }
static int sf3(void);
void u(void) { extern int sf3(void); sf3(); }
static int un;
static long lk;
void v(void) { extern long lk; }
