; ARGS: # -cpu KQ51339 -w 3 main.asm
; EXIT: 2
// Values of the location and section directives, checked in the back end.
 .SECTION P, CODE, ALIGN=3  ; WARNING 565: Value is not a power of 2; the next power of 2 is used (align)
 .SECTION Q, CODE, ALIGN=0  ; ERROR 541: Value out of range (align)
 .SECTION R, DATA, ALIGN=4
 .SECTION R, ALIGN=8        ; ERROR 540: Attribute differs from the section's earlier definition : align value
 .SECTION P
 .DATA.B 1
 .ALIGN 3                   ; WARNING 565: Value is not a power of 2; the next power of 2 is used (align)
 .ALIGN 0                   ; ERROR 541: Value out of range (align)
 .ALIGN 0x10000             ; ERROR 541: Value out of range (in operand 1)
 .SKIP 8
 .ORG 4                     ; WARNING 711: Address below the location counter
 .ORG 0x10000               ; ERROR 541: Value out of range (in operand 1)
 .SKIP 0x10000              ; ERROR 550: Section size overflow
 .DATA.B 300
 .DATA.E 0x1000000          ; ERROR 541: Value out of range (in operand 1)
 .DATA.I 1, 2               ; WARNING 541: Value out of range (in operand 2)
 .FORM LIN=19, COL=1024     ; ERROR 541: Value out of range (lin) ; ERROR 541: Value out of range (col)
 .SPACE 256                 ; ERROR 541: Value out of range (in operand 1)
 .EXPORT NOWHERE            ; ERROR 526: Symbol cannot be declared by .EXPORT, .IMPORT or .GLOBAL : NOWHERE
 .RES.B LATER               ; ERROR 533: Forward reference not allowed (in operand 1)
LATER .EQU 2
 .END 0x5000                ; ERROR 557: Invalid start address
