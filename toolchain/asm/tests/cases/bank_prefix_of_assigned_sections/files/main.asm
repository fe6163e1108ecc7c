// A group of two sections assigned to ADB: operands naming their data
// take the ADB prefix 0x06, except where the form reaches through ADB
// anyway (@RW2, @RW6); data named before the assignment and data of
// another section take none. A later assignment of one section wins.
 .SECTION SECA, DATA
VA: .RES.W 1
 .SECTION SECB, DATA
VB: .RES.W 1
 .SECTION SECC, DATA
VC: .RES.W 1
 .SECTION C, CODE
 MOVW A, VA                 ; => 5A R R
                            ;   R: word, SEC(SECA)+0
B1 .BANK SECA, SECB
 .ASSIGNBANK ADB:B1
 MOVW A, VA                 ; => 06 5A R R
                            ;   R: word, SEC(SECA)+0
 MOV A, VB                  ; => 06 52 R R
                            ;   R: word, SEC(SECB)+0
 MOVW A, @RW2+VA            ; => 73 9A R R
                            ;   R: word signed, SEC(SECA)+0
 MOVW A, @RW0+VB            ; => 06 73 98 R R
                            ;   R: word signed, SEC(SECB)+0
 MOVW A, VC                 ; => 5A R R
                            ;   R: word, SEC(SECC)+0
 MOVW VB, A                 ; => 06 5B R R
                            ;   R: word, SEC(SECB)+0
 .ASSIGNBANK SPB:SECA
 MOVW A, VA                 ; => 07 5A R R
                            ;   R: word, SEC(SECA)+0
 MOVW A, VB                 ; => 06 5A R R
                            ;   R: word, SEC(SECB)+0
 .END
