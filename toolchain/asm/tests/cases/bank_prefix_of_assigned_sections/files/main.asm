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
 MOVW A, VA
B1 .BANK SECA, SECB
 .ASSIGNBANK ADB:B1
 MOVW A, VA
 MOV A, VB
 MOVW A, @RW2+VA
 MOVW A, @RW0+VB
 MOVW A, VC
 MOVW VB, A
 .ASSIGNBANK SPB:SECA
 MOVW A, VA
 MOVW A, VB
 .END
