        .PROGRAM m26
        .EXPORT f26
        .SECTION CODE,CODE
f26:     RETP
        .END
