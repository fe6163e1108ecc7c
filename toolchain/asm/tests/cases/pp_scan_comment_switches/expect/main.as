 A1 ; semi
 B2  
; whole

 C5  
 D6   E6
 F7  

 G9
 H10 x y
 DB "a;b" ; c

 1 



 OPERATOR

