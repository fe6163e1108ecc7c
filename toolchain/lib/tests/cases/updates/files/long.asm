        .PROGRAM abcdefghijklmnopqrstuvwxyz0123
        .EXPORT lx
        .SECTION CODE,CODE
lx:     RETP
        .SECTION DATA1,DATA
        .DATA.W 1, 2
        .END
