// Read as preprocessed (-p): the expansion marker names a macro expansion
// file that is not there.
        .SECTION CODE1, CODE
;C>1
;A>"gone.m"
        NOP
;B>
        .END
