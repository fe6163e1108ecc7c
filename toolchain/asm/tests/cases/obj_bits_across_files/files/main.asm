// Bits of one byte from two files: the include file's bits end the block,
// so the first three bits go out in file 0's text record; the byte is
// written again, with all its bits, in file 1's block.
 .SECTION B1, DATA
 .BIT 1,1,1
#include "inc.asm"
 .END
