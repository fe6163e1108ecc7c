;S>1
;M>9
;C>1
;A>"EXPANSION"
 op 1, B
 x1 y\B1
;B>
;C>1
;E>W,120,12,M2
;A>"EXPANSION"
 op 1,  2
 x1 y 21
;B>
;C>1
;A>"EXPANSION"
 op 1,2,  (3,4)
 x1,2 y (3,4)1,2
;B>
;C>1
;A>"EXPANSION"
 op p q ,  r
 xp q y rp q 
;B>
;C>1
;A>"EXPANSION"
 op ,  z
 x y z
;B>
;C>1
;A>"EXPANSION"
 op y, B
 xy y\By
;B>
;C>2
;A>"EXPANSION"
 op 1,  two
 x1 y two1
;B>
;C>1
;A>"EXPANSION"
 outer 9
 op 9,  1
 x9 y 19
;B>
;M>6
;C>1
;A>"EXPANSION"

;E>E,140,26,#macro
 x

;E>E,140,26,#endm
 y
;B>
;M>2
;E>E,117,28,M2
;M>1
;E>E,117,29,M2
;C>1
;A>"EXPANSION"
 op 5, B
 x5 y\B5
;B>
;M>1
;E>E,107,31,
 five
;M>1
;E>E,140,33,#endm
;M>1
;E>E,109,34,
;M>1
;E>E,107,35,
 mx a
;M>1
;E>E,140,37,#endm
;M>3
;E>W,118,38,
;C>1
;E>W,120,41,MD
;A>"EXPANSION"
 md 1
;B>
 MX 1
