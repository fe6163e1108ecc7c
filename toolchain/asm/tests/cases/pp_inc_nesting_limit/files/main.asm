#include "self.inc"
 M2
