// Read as preprocessed (-p): the count marker below claims three lines
// where the file has two more, so the last statements find no line.
        .SECTION CODE1, CODE
;S>3
        NOP
        .END
