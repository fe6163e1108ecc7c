; ARGS: -cpu KQ51339 main.asm
; EXIT: 2
 .SECTION RS, CODE, ALIGN=2
L1:
 NOP
L2:
 .DATA.W L2-L1, L1+2, EXT+1
 .DATA.W 5, 10/(L2-L2)      ; ERROR 512: Division by zero (in operand 2)
 .DATA.W UNDEF+1            ; WARNING 527: Undefined symbol : UNDEF
 .DATA.W PAGE RS            ; ERROR 751: PAGE operand must not be a relocatable section (RS)
 .DATA.W SIZEOF L1          ; ERROR 529: Operand of SIZEOF is not a section name (L1)
 .DATA.W BITADR K           ; ERROR 750: BITADR or BITPOS operand must be a label (K)
 .DATA.W BNKSEC L1          ; ERROR 752: BNKSEC operand must be a section name (L1)
 .DATA.B LATER-L1+300
K .EQU 5
X .EQU L1+L2                ; ERROR 532: Absolute or simple relocatable value required (in operand 1)
Y .EQU LATER2
LATER:
 .IMPORT EXT
LATER2:
 .END
