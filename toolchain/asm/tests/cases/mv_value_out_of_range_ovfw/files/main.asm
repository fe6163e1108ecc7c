; ARGS: -cpu KQ51339 -OVFW main.asm
; EXIT: 0
; Under -OVFW the same values are only warned about.
 .SECTION C, CODE
 MV A, #256                 ; WARNING 541: Value out of range (in operand 2)
 MV A, #-129                ; WARNING 541: Value out of range (in operand 2)
 MVW A, #0x10000            ; WARNING 541: Value out of range (in operand 2)
 MVW A, #-32769             ; WARNING 541: Value out of range (in operand 2)
 MV A, #255
 MVW A, #65535
 .END
