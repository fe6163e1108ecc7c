;S>1
;M>4
 1 1 1 1 0
 defined
;E>E,109,7,
 defined()
;E>E,109,8,)
 defined(1)
;E>E,107,9,
 defined((K) tail
;E>E,123,10,
;M>1
 yes
;M>1
