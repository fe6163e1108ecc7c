;S>1
;M>4
;A>"EXPANSION"
 r 3
 r 3
 r 3
;B>
;M>12
;A>"EXPANSION"
 unsigned
 unsigned
;B>
;M>2
 mid
;M>8
;C>1
;A>"EXPANSION"
 in 2
 deep
 deep
 in 2
 deep
 deep
;B>
;M>5
;A>"EXPANSION"
 a
;B>
;M>5
;A>"EXPANSION"
 nest
 nest
 nest
 nest
;B>
