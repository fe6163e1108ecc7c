; A source whose include file cannot be read.
 .SECTION CODE,CODE
 NOP
#include "/proc/self/mem"
 NOP
 .END
