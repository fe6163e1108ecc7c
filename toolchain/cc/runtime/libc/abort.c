#include <stdlib.h>

extern __near unsigned char __aborted;

void abort(void) {
  __aborted = 1;
  _exit(134);
}
