// Registers named twice in a list give no warning under -Xreglst_check.
        .SECTION CODE, CODE
PAIR    .REG    (RW1, RW2)
        PUSHW   (RW0, RW2-RW4, RW2)
        POPW    (RW0, RW3, RW0-RW3)
        PUSHW   (RW1, PAIR)
        .END
