 .SECTION CODE,CODE
#include "f.inc"
 .END
