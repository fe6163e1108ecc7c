// No .END: a warning of level 3.
 .SECTION C1, CODE
 NOP
