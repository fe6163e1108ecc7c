 A1  

 B3   C4

 D5 defined  
 E6
 E7 7

 F9 1 10

 G11 11 
