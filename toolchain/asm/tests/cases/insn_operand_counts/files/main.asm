; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// Operand counts and the text around the operands.
        .SECTION CODE, CODE
        NOP     extra       ; WARNING 535: Extra text ignored : extra
        MOV                 ; ERROR 616: Too few operands
        MOV     A           ; ERROR 616: Too few operands
        ADDW    A
        ADDW                ; ERROR 616: Too few operands
        MOV     A, R0, R1   ; WARNING 617: Too many operands; the rest ignored (in operand 3)
        MOV     A, R0 R1    ; WARNING 535: Extra text ignored : R1
        MOV     A R0        ; ERROR 629: Invalid operand (in operand 1)
        MOV     A,          ; ERROR 656: Operand missing (in operand 2)
        MOV     ,A          ; ERROR 656: Operand missing (in operand 1)
        MOV.B   A, R0       ; ERROR 605: Invalid text after operation word
        CBNE    A, #3, lab
lab:
        .END
