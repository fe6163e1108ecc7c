;S>1
;M>13
;C>1
;A>"EXPANSION"

;E>W,119,15,

;E>E,107,15,
__00001LA: jmp __00001LB
LC:
;B>
;C>1
;A>"EXPANSION"

;E>W,119,16,

;E>E,107,16,
__00002LA: jmp __00002LB
LC:
;B>
;M>1
;C>1
;A>"EXPANSION"
 before 1
;B>
;C>1
;A>"EXPANSION"
 before 0
 after 0
;B>
;M>2
;E>E,140,21,#local
;M>1
;E>E,140,22,#exitm
;M>1
;E>E,140,23,#endm
