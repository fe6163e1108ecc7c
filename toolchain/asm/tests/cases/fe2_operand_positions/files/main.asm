// Operand errors name the position of the operand they concern.
 .SECTION C, CODE
lab: NOP
 CBNE #1, #3, lab
 CBNE A, R0, lab
 CBNE A, #3, R0
 CBNE A, #3, @RW0
 CBNE A, #3, lab, lab
 CBNE A, #3,
 CBNE A, #3
 CBNE A #3, lab
 CBNE A, #3 lab
 .END
