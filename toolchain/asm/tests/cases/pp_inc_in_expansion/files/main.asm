#macro INC
#include "x.inc"
#endm
 INC
#repeat 2
#include "x.inc"
#endm
 E8
