; ARGS: # -cpu KQ51339 t.asm
; EXIT: 2
; A wrong text, a diagnostic without its note, a note without its
; diagnostic.
 .SECTION C, CODE
 MOV A, #300            ; ERROR 541: Value out of range (in operand 1)
 MOV A, #301
 NOP                    ; WARNING 572
 .END
