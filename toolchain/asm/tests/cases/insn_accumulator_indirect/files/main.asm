// @A stands only where a pattern holds the accumulator kind.
        .SECTION CODE, CODE
        MOVP    A, @A
        MOVPX   A, @A
        MOVP    A, @RW0
        MOVP    A, @A+4
        MOVN    A, @A
        .END
