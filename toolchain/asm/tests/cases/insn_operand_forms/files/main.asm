// Operand forms checked against the patterns of their rows.
        .SECTION CODE, CODE
        MOV     A, R3
        MOV     A, RW0
        MOVN    A, RW0
        MOV     A, #3
        MOV     #3, A
        MOV     A, DTB:lab
        MOV     A, I:lab
        WBTS    I:lab:1
        WBTS    DTB:lab:1
        MOV     A, ADB:@RW2
        MOV     A, S:@RW2
        MOV     A, DTB:ADB:SPB:PCB:I:lab
        MOVW    A, @RW1+4
        MOVW    A, @RW1+
        MOVW    A, @RW0+RW7
        MOVW    A, @PC+10
        MOVW    A, @RW2+4\8
        MOVW    A, @RW2+4\16
        MOVW    A, @RW2+4\32
        MOVW    A, @RW2\8
        MOVW    A, @(RW0+4
        MOVW    A, @RW0+RW1+RW2+RW3+RW4+RW5
        MOVN    A, @A
        JMP     RW0
        SETB    lab:3 x
        MOV     A, #(1
lab:    NOP
        .END
