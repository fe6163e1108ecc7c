        .PROGRAM m30
        .EXPORT f30
        .SECTION CODE,CODE
f30:     RETP
        .END
