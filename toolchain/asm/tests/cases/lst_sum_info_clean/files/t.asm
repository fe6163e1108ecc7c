// A clean assembly that includes a file which includes another, and a
// line directive naming a file that does not exist.
#include "a.inc"
 .SECTION CODE1, CODE, ALIGN=2
 NOP
#line 100 "gen/other.c"
 NOP
 .END
