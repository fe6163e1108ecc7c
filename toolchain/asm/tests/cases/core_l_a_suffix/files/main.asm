; An L chip with the A suffix reads @A correctly: no warning.
 .SECTION C, CODE
 MOV A, @A
 MOVW @AL, AH
 .END
