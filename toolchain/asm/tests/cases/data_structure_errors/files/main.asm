; ARGS: # -cpu KQ51339 main.asm
; EXIT: 2
// A structure of a byte field, two reserved bytes and a word field.
S .STRUCT
F1: .DATA.B 1
F2: .RES.B 2
F3: .DATA.W 5
 NOP                        ; ERROR 522: Statement not allowed in a structure : NOP
X .STRUCT                   ; ERROR 521: Directive not allowed in a structure : .STRUCT
S .ENDS
 .SECTION C, CODE
 s <7>
 S <1, 2, 3>                ; WARNING 712: Value given for a field without initial value (in operand 2)
 S <1, , 3, 4>              ; WARNING 713: Too many initial values
 S <7                       ; ERROR 150: '>' missing : 7
 S 7>                       ; ERROR 534: Invalid operand : 7>
 S.B <7>                    ; ERROR 626: Size not allowed
// Structure names and .ENDS.
C .STRUCT                   // ERROR 525: Symbol already defined : C
T .STRUCT
U .ENDS                     ; ERROR 717: .ENDS name does not match the section : U
 .ENDS                      ; WARNING 556: Name required
 .SECTION D, DATA
 .ENDS junk                 ; WARNING 556: Name required ; WARNING 535: Extra text ignored : junk
 .END
