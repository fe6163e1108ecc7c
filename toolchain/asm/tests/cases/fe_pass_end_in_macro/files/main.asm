// .END inside a macro expansion: the rest of the expansion follows it, and
// the warning stands on the line of the call.
#MACRO FIN
 .END
 NOP
#ENDM
 .SECTION C1, CODE
 FIN
 FOO
