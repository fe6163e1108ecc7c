#include <stdlib.h>

/* Nothing is buffered and nothing is registered to run at exit. */
void exit(int status) { _exit(status); }
