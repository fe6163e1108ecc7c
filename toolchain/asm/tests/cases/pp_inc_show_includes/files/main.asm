 M1
#include "inc/a.inc"
#include "inc/a.inc"
 M4
