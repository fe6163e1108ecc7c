// The first operand of .SECTION must be a name; each error drops the statement.
 .SECTION
 .SECTION , CODE
 .SECTION A
 .SECTION $
 .SECTION 12
X .EQU 1
 .SECTION X, DATA
// Attribute errors are told and the section is still opened.
 .SECTION S1 junk, DATA, CODE
 .SECTION S2, DIR, IO
 .SECTION S3, CODE, FAST
 .SECTION S4, ALIGN 2
 .SECTION S7, ALIGN=2, LOCATE=4
 .SECTION S5, DATA, , R0
 .SECTION S6, ALIGN=(2
 .END
