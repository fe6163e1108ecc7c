; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// A .REG list holds word registers only; a failed list names no register.
L1 .REG (RW0, RW2-RW4)
L1 .REG (RW5)               // ERROR 525: Symbol already defined : L1
L2 .REG (R0)                ; ERROR 543: Register of invalid group (in operand 1)
L3 .REG                     ; ERROR 567: Operand missing
L4 .REG RW0                 ; ERROR 534: Invalid operand : RW0
L5 .REG (RW1) junk          ; WARNING 535: Extra text ignored : junk
L6 .REG (L1, RW7)
L7 .REG (R1) junk           ; ERROR 543: Register of invalid group (in operand 1) ; WARNING 535: Extra text ignored : junk
 .END
