; ARGS: -cpu KQ51339 main.asm
; EXIT: 2
; Operand errors of the bank directives, each at its line.
 .SECTION S1, DATA
 .SECTION S2, DATA
K .EQU 1
G .BANK S1, S2
G2 .BANK S2                 ; ERROR 755: Already a member of a group : S2
G3 .BANK S3,,S4             ; ERROR 656: Operand missing (in operand 2)
G4 .BANK S5, K              ; ERROR 570: Not a section name : K
 .ASSIGNBANK DPR:S1         ; ERROR 543: Register of invalid group
 .ASSIGNBANK S2:S1          ; ERROR 534: Invalid operand : S2
 .ASSIGNBANK ADB S1         ; ERROR 629: Invalid operand (S1)
 .ASSIGNBANK DTB:G, K       ; ERROR 570: Not a section name : K
 .ASSIGNBANK PCB:S1 S2      ; ERROR 629: Invalid operand (in operand 1)
 .SECTION S3, DATA
 .SECTION S4, DATA
 .SECTION S5, DATA
 .END
