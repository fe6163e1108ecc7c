// Read as preprocessed (-p): the made-code marker names a structured-code
// file that is not there.
        .SECTION CODE1, CODE
;T>1
;G>"gone.st"
        NOP
;H>
        .END
