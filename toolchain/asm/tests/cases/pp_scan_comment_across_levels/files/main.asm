#repeat 0 /* opened on a repeat line
 x */ y
#endm
 L4 a
#repeat 2 /* again
 x */ y
#endm
 L8 b
#include "a.inc" /* opened on an include line
 close */ L10
 L11 __LINE__
