// The narrowest object field: the module name goes below its label.
 .PROGRAM abcdef
 .SECTION C,CODE
 MOVW A,#0x1234
 .END
