        .PROGRAM m36
        .EXPORT f36
        .SECTION CODE,CODE
f36:     RETP
        .END
