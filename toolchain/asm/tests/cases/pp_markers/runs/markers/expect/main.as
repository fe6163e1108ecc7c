;S>2
;M>3
;I>1,"inc/inc1.inc"
X1 EQU 1
;M>1
;I>2,"inc/inc2.inc"
X2 EQU 2
;J>2
;J>1
;M>5
;C>1
;A>"EXPANSION"
__00001L: MOV A,  B
 JMP __00001L
;B>
;C>1
;A>"EXPANSION"
__00002L: MOV X,  Y
 JMP __00002L
;B>
;M>3
;A>"EXPANSION"
 NOP
 NOP
 NOP
;B>
;M>1
;X>1
;M>1
 TEN ((10)+(2))
;M>1
;X>1
;M>1
 END
