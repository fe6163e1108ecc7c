// .END in an include file ends the pass there: what follows in the include
// and in this file is told about once, on the .END line of the include.
 .SECTION C1, CODE
#INCLUDE "tail.h"
 NOP
L1:
