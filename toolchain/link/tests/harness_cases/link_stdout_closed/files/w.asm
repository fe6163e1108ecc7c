        .PROGRAM w
        .SECTION CODE,CODE
        RETP
        .END
