        .PROGRAM m34
        .EXPORT f34
        .SECTION CODE,CODE
f34:     RETP
        .END
