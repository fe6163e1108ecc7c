 A1  
 B2 ! bang

! whole bang
 C5  
 D6   E6
 F7  

 G9
 H10 x y
 DB "a;b"  

 1 ! c


