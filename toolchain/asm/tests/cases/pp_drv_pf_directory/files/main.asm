 A1
#include "sub/x.inc"
