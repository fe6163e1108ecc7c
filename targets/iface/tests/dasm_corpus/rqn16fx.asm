; Golden disassembly corpus of the FX core (CPU type RQN16FX), one of the
; cores with MUL and DIV.
; CHIP: KQ5F782
; CODE: 80
; Each line holds a statement, the bytes it assembles to (after the
; arrow) and the text the disassembler gives for them at the statement's
; address on chip code 80 (after DASM); a bar splits a line that makes
; several instructions.
; Lines marked DISAGREE (the tools differ from each other there):
;   shift_imm.inc, SHLW A,#3 and SHRW A,#3: assembled as 6F 08 03 and
;   6F 0B 03, which the disassembler leaves unassigned on this chip code.
 .SECTION C, CODE, LOCATE=0x0F1000
#include "common.inc"
#include "muldiv.inc"
#include "shift_imm.inc"
#include "branches.inc"
 .END
