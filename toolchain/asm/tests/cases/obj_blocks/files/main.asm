// Blocks end where the section or the source file changes: a selection
// of the current section ends none, a dummy section's statements are
// skipped, an include file's bytes get their own block (file 1).
 .SECTION C1, CODE
 NOP
 .SECTION C1
 NOP
 .SECTION D1, DATA
 .DATA.B 1
 .SECTION C1
 NOP
 .SECTION DM, DUMMY
 .DATA.B 9
 .SECTION C1
 NOP
#include "inc.asm"
 NOP
 .END
