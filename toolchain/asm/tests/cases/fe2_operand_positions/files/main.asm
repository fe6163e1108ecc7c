; ARGS: -cpu KQ51339 main.asm
; EXIT: 2
// Operand errors name the position of the operand they concern.
 .SECTION C, CODE
lab: NOP
 CBNE #1, #3, lab           ; ERROR 639: Operand type not allowed (in operand 1)
 CBNE A, R0, lab            ; ERROR 639: Operand type not allowed (in operand 2)
 CBNE A, #3, R0             ; ERROR 639: Operand type not allowed (in operand 3)
 CBNE A, #3, @RW0           ; ERROR 639: Operand type not allowed (in operand 3)
 CBNE A, #3, lab, lab       ; WARNING 617: Too many operands; the rest ignored (in operand 4)
 CBNE A, #3,                ; ERROR 656: Operand missing (in operand 3)
 CBNE A, #3                 ; ERROR 616: Too few operands
 CBNE A #3, lab             ; ERROR 629: Invalid operand (in operand 1)
 CBNE A, #3 lab             ; ERROR 629: Invalid operand (in operand 2)
 .END
