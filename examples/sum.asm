; The library's routine: the sum of RW0 words from RW1 on, in A.
        .PROGRAM sum
        .EXPORT  sum_words

        .SECTION LIBCODE, CODE, ALIGN=1
sum_words:
        MOVW    A, #0
next:   ADDW    A, @RW1+
        DWBNZ   RW0, next
        RETP
        .END
