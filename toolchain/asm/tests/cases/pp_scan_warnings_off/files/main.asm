#define S "abc
 S
#include "x.inc
 D4 /* open
