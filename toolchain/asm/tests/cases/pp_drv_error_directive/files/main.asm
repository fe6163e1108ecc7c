#define X 1
#if 0
#error skipped
#endif
 A5
#include "sub/err.inc"
 A7
