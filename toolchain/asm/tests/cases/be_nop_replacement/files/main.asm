; ARGS: # -cpu KQ51339 -l -lsline ON main.asm
; EXIT: 2
// An instruction that cannot be encoded is reported once and assembles as
// NOP, also when its operand names a later label.
 .SECTION S, CODE
 MOV PCB, #L                ; => 00 ; ERROR 802: Register not allowed here (in operand 1)
 ADD A, A                   ; => 00 ; ERROR 639: Operand type not allowed (in operand 2)
 MOVW A, #1                 ; => 4A 01 00
L: NOP                      ; => 00
 .END L
