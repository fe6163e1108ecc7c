// A label on .ORG is ignored: no symbol is made, so the name is still free.
 .SECTION C1, CODE
L1: .ORG 0
L1:
 .END
