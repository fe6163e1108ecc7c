; ARGS: -cpu KQ51339 main.asm
; EXIT: 2
; Values no move of the size can hold are errors in operand 2.
 .SECTION C, CODE
 MV A, #256                 ; ERROR 541: Value out of range (in operand 2)
 MV A, #-129                ; ERROR 541: Value out of range (in operand 2)
 MVW A, #0x10000            ; ERROR 541: Value out of range (in operand 2)
 MVW A, #-32769             ; ERROR 541: Value out of range (in operand 2)
 MV A, #255
 MVW A, #65535
 .END
