// -Xo: no object module is written.
 .SECTION C1, CODE
 NOP
 .END
