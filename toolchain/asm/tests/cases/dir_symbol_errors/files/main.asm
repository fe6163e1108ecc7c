// Defining and declaring symbols.
 .SECTION S, CODE
K .EQU 1
K .EQU 2
E .EQU (1
 .EXPORT X
 .IMPORT X
 .GLOBAL G
 .EXPORT G
 .IMPORT I
 .GLOBAL I
 .EXPORT S, K
 .EXPORT
 .IMPORT Y, , 3, Z junk
 .END
