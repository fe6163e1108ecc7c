// Debug records of an assembler source: one symbol record per symbol
// defined while .DEBUG is ON, by class (labels, absolute values, bit
// symbols, externals), and the line record with a group per file run.
// The exports also show each public entry kind.
 .IMPORT EXT1
 .SECTION C1, CODE
LOC: NOP
PUB: NOP
 .DATA.W EXT1
UNS .EQU 0x1234
NEG .EQU -5
BQ .EQU 0x20:7
 .DEBUG OFF
HID: NOP
HIDV .EQU 7
 .DEBUG ON
#include "inc.asm"
 NOP
 .SECTION B1, DATA
 .BIT 1,1,1
BL:
 .BIT 0
 .SECTION A1, CODE, LOCATE=0x30100
ABS: NOP
 .EXPORT PUB, UNS, NEG, BQ, BL, ABS
 .END
