        .PROGRAM c
        .EXPORT fc, fa
        .SECTION CODE,CODE
fc:
fa:     RETP
        .END
