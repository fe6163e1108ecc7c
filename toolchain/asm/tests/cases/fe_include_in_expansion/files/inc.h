 , inc1
 N
 , inc3
