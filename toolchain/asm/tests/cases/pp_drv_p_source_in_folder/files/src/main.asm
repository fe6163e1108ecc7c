 A1
#include "x.inc"
