// The preprocessor's diagnostics count at the statement they are
// listed under: the directive line, not the line after it.
 .SECTION CODE1, CODE, ALIGN=2
 NOP
#set V 1/0
 NOP
#include "none.inc"
 NOP
 FOO
 .END
