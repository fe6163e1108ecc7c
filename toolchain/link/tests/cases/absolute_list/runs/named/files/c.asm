// No .PROGRAM line: the module takes the file name.
        .SECTION CODE2, CODE
        NOP
        .END
