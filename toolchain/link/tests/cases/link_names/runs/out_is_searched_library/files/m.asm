        .PROGRAM m
        .IMPORT fa
        .SECTION MC,CODE
        CALLP fa
        .END
