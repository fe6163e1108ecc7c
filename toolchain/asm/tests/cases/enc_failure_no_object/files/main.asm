; An instruction that cannot be encoded is an error: outside test mode no
; object is written, and one left from an earlier run stays as it was.
        .SECTION C, CODE
        MOVW    A, #1
        ADD     A, A
        .END
