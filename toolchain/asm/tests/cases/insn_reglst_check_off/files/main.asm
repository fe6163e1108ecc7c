// Register lists of PUSHW and POPW, with .REG names.
        .SECTION CODE, CODE
PAIR    .REG    (RW1, RW2)
FOUR    .REG    (RW4)
        PUSHW   (RW0, RW2-RW4)
        PUSHW   (RW0, RW2-RW4, RW2)
        POPW    (RW0, RW3, RW0-RW3)
        PUSHW   (RW0, PAIR, FOUR)
        PUSHW   (RW4-RW2)
        PUSHW   (RW0-PAIR)
        PUSHW   (RW0, R1)
        PUSHW   (R0, R1)
        PUSHW   (RW0, RW1
        PUSHW   (RW0 RW1)
        MOVW    A, FOUR
        .END
