// Diagnostics after an include file: the first lines are counted in the
// listing's numbering, not in the file's.
#include "a.inc"
 .SECTION CODE1, CODE, ALIGN=2
 NOP
 .DATA.W UNDEF1
 FOO
 BAR
 .DATA.W UNDEF2
 .END
