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
;M>2
 L3 'ab' 'ab'
 L4 'cd' 15
;S>1
 L6 16
;N>2,20,abcd
 L20 "abcd"
;M>1
 L23 7
