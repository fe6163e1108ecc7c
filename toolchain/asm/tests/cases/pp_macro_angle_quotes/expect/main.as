;M>4
;C>1
;A>"EXPANSION"
 A (
 B  c
;B>
;C>1
;A>"EXPANSION"
 A 1,(2
 B  )
;B>
;C>1
;A>"EXPANSION"
 A (1,2)
 B  3
;B>
