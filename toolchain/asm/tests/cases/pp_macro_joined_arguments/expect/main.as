;M>1
 A 0
;S>1
 B 4
 C "ab"
;S>1
 D 7
 E 1
;S>1
 G 10
