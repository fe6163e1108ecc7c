// Without branch sizing, data naming an .EQU whose value lies ahead waits
// for the final pass like data naming the later symbol itself; data before
// such an .EQU finds the value the .EQU took at the end of the first pass.
 .SECTION S, CODE
 .DATA.B V, W               ; => 07 R
                            ;   R: byte, SEC(S)+5
Y .EQU Z+1
D .EQU L2-L1
V .EQU Y+1
W .EQU L2
 .DATA.B Y, D               ; => 06 01
L1: NOP                     ; => 00
L2: NOP                     ; => 00
Z .EQU 5
 .DATA.B Y, D               ; => 06 01
 .END
