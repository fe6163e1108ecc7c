// Statements after .END: one warning, on the .END line.
 .SECTION C1, CODE
 NOP
 .END

// only a comment
L9:
 FOO
 .BAR
