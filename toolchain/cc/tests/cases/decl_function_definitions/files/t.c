/* Mixes function definitions with earlier declarations, block externs and tentative objects. */
int g;
int twice(void) { }
int twice(void) { }
long g(void) { }
int named(int p, int) { }
void hides(int p) { int p; }
void far_local(void) { int __far v; }
void block_extern(void) { extern long g; extern int i = 1; }
int proto(int a);
int proto(int a) { }
int x { };
int after;
int after = 1;
int after = 2;
