; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// Register lists of PUSHW and POPW, with .REG names.
        .SECTION CODE, CODE
PAIR    .REG    (RW1, RW2)
FOUR    .REG    (RW4)
        PUSHW   (RW0, RW2-RW4)
        PUSHW   (RW0, RW2-RW4, RW2) ; WARNING 546: Register specified twice in register list : RW2
        POPW    (RW0, RW3, RW0-RW3) ; WARNING 546: Register specified twice in register list : RW0,RW3
        PUSHW   (RW0, PAIR, FOUR)
        PUSHW   (RW4-RW2)   ; ERROR 544: Invalid register range or register-list name (in operand 1)
        PUSHW   (RW0-PAIR)  ; ERROR 544: Invalid register range or register-list name (in operand 1)
        PUSHW   (RW0, R1)   ; ERROR 543: Register of invalid group (in operand 1)
        PUSHW   (R0, R1)    ; ERROR 543: Register of invalid group (in operand 1)
        PUSHW   (RW0, RW1   ; ERROR 619: ')' missing (in operand 1)
        PUSHW   (RW0 RW1)   ; ERROR 629: Invalid operand (in operand 1)
        MOVW    A, FOUR
        .END
