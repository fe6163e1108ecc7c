// Read as preprocessed (-p): the include marker names a file that is not
// there, so the listing cannot reopen it.
        .SECTION CODE1, CODE
;M>1
;I>1,"gone.inc"
        NOP
;J>1
        .END
