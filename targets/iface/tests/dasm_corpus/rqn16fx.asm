; Golden disassembly corpus of the FX core (CPU type RQN16FX), one of the
; cores with MUL and DIV.
; CHIP: KQ5F782
; CODE: 80
; Each line holds a statement, the bytes it assembles to (after the
; arrow) and the text the disassembler gives for them at the statement's
; address on chip code 80 (after DASM); a bar splits a line that makes
; several instructions.
; The immediate counts of SHLW and SHRW (6F 08, 6F 0B) are full-core
; codes: the assembler refuses them here and they stand in rqn16f.asm.
 .SECTION C, CODE, LOCATE=0x0F1000
#include "common.inc"
#include "muldiv.inc"
#include "branches.inc"
 .END
