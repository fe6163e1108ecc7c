;M>2
 taken
;M>2
;E>W,103,5,
 values 1 0
