// Operand counts and the text around the operands.
        .SECTION CODE, CODE
        NOP     extra
        MOV
        MOV     A
        ADDW    A
        ADDW
        MOV     A, R0, R1
        MOV     A, R0 R1
        MOV     A R0
        MOV     A,
        MOV     ,A
        MOV.B   A, R0
        CBNE    A, #3, lab
lab:
        .END
