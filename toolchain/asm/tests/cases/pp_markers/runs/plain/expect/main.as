




X1 EQU 1

X2 EQU 2






__00001L: MOV A,  B
 JMP __00001L

__00002L: MOV X,  Y
 JMP __00002L



 NOP
 NOP
 NOP



 TEN ((10)+(2))



 END
