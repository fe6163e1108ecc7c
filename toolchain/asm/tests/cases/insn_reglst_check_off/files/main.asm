; ARGS(unchecked): # -cpu KQ51339 -Xreglst_check -l -lsline ON main.asm
; EXIT(unchecked): 0
; ARGS(checked): # -cpu KQ51339 -l -lsline ON main.asm
; EXIT(checked): 0
// Registers named twice in a list give no warning under -Xreglst_check
// (without it, one each), and the same bytes.
        .SECTION CODE, CODE
PAIR    .REG    (RW1, RW2)
        PUSHW   (RW0, RW2-RW4, RW2) ; => 4F 1D ; WARNING(checked) 546: Register specified twice in register list : RW2
        POPW    (RW0, RW3, RW0-RW3) ; => 5F 0F ; WARNING(checked) 546: Register specified twice in register list : RW0,RW3
        PUSHW   (RW1, PAIR)         ; => 4F 06 ; WARNING(checked) 546: Register specified twice in register list : RW1
        .END
