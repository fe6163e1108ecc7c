; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// The first operand of .SECTION must be a name; each error drops the statement.
 .SECTION                   ; ERROR 567: Operand missing
 .SECTION , CODE            ; ERROR 567: Operand missing
 .SECTION A                 ; ERROR 538: Register or reserved word used as section name : A
 .SECTION $                 ; ERROR 538: Register or reserved word used as section name : $
 .SECTION 12                ; ERROR 534: Invalid operand : 12
X .EQU 1
 .SECTION X, DATA           // ERROR 525: Symbol already defined : X
// Attribute errors are told and the section is still opened.
 .SECTION S1 junk, DATA, CODE ; WARNING 535: Extra text ignored : junk ; ERROR 554: Specified twice : CODE
 .SECTION S2, DIR, IO       ; ERROR 542: Invalid attribute, keyword or qualifier : IO
 .SECTION S3, CODE, FAST    ; ERROR 542: Invalid attribute, keyword or qualifier : FAST
 .SECTION S4, ALIGN 2       ; ERROR 553: Value required for keyword : ALIGN
 .SECTION S7, ALIGN=2, LOCATE=4 ; ERROR 554: Specified twice : LOCATE
 .SECTION S5, DATA, , R0    ; ERROR 548: Attribute or keyword missing (in operand 3) ; ERROR 534: Invalid operand : R0
 .SECTION S6, ALIGN=(2      ; ERROR 517: Unbalanced parentheses (in operand 2)
 .END
