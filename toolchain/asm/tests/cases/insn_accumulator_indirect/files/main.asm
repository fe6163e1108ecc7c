; ARGS: # -cpu KQ51548 main.asm
; EXIT: 2
// @A stands only where a pattern holds the accumulator kind.
        .SECTION CODE, CODE
        MOVP    A, @A
        MOVPX   A, @A
        MOVP    A, @RW0     ; ERROR 629: Invalid operand (in operand 2)
        MOVP    A, @A+4     ; ERROR 629: Invalid operand (in operand 2)
        MOVN    A, @A       ; ERROR 639: Operand type not allowed (in operand 2)
        .END
