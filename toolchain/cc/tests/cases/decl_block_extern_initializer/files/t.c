/* Pairs an initialized block-scope extern with a plain file-scope definition. */
void f(void) { extern int i = 1; }
int j = 1;
