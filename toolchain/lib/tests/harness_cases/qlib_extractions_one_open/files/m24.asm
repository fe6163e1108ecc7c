        .PROGRAM m24
        .EXPORT f24
        .SECTION CODE,CODE
f24:     RETP
        .END
