// Under -mfquit file names are written empty and line numbers as 0 (in
// fixup items and line entries).
 .IMPORT EXT1
 .SECTION C1, CODE
 NOP
 NOP
 .DATA.W EXT1
#include "inc.asm"
 .END
