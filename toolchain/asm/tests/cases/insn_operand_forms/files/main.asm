; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// Operand forms checked against the patterns of their rows.
        .SECTION CODE, CODE
        MOV     A, R3
        MOV     A, RW0      ; ERROR 543: Register of invalid group (in operand 2)
        MOVN    A, RW0      ; ERROR 639: Operand type not allowed (in operand 2)
        MOV     A, #3
        MOV     #3, A       ; ERROR 639: Operand type not allowed (in operand 1)
        MOV     A, DTB:lab
        MOV     A, I:lab
        WBTS    I:lab:1
        WBTS    DTB:lab:1   ; ERROR 629: Invalid operand (DTB)
        MOV     A, ADB:@RW2
        MOV     A, S:@RW2   ; ERROR 629: Invalid operand (S)
        MOV     A, DTB:ADB:SPB:PCB:I:lab ; ERROR 629: Invalid operand (in operand 2)
        MOVW    A, @RW1+4
        MOVW    A, @RW1+
        MOVW    A, @RW0+RW7
        MOVW    A, @PC+10
        MOVW    A, @RW2+4\8
        MOVW    A, @RW2+4\16
        MOVW    A, @RW2+4\32 ; ERROR 622: Unknown size qualifier (in operand 2)
        MOVW    A, @RW2\8   ; ERROR 625: Invalid size qualifier (in operand 2)
        MOVW    A, @(RW0+4  ; ERROR 619: ')' missing (in operand 2)
        MOVW    A, @RW0+RW1+RW2+RW3+RW4+RW5 ; ERROR 629: Invalid operand (in operand 2)
        MOVN    A, @A       ; ERROR 639: Operand type not allowed (in operand 2)
        JMP     RW0         ; ERROR 639: Operand type not allowed (in operand 1)
        SETB    lab:3 x     ; ERROR 629: Invalid operand (in operand 1)
        MOV     A, #(1      ; ERROR 517: Unbalanced parentheses (in operand 2)
lab:    NOP
        .END
