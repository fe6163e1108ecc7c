 .SECTION CODE0, CODE





 MOVW A,#3  
 .SDATA "VAL ; no comment", 'VAL', "esc \" VAL", "x//y/*z*/"
 MOVW A,#B'1010  
 MOVW A,#AB'1'+11  
 MOVW A,#H'1+3  
 MOVW A,#"s"3  
 MOVW A,#'x'5  
 MOVW A,#F0_U+5  
 MOVW A,#((3)+1)
 MOVW A,#1 ! 3
 MOVW A,#2 ! it's
 MOVW A,#1   + 3  
 MOVW A, #"tab	in"  
LATE: MOVW A,#LATER

 MOVW A,#9

 MOVW A,#LATER


 MOVW A,#7  
 MOVW A,#7



 MOVW A,#3  
 MOVW A,#3  

 MOVW A,#3
 .SDATA "‚\", 'ƒ\'  

 MOVW A,#3
 MOVW A,#"open \
 MOVW A,#3





 MOVW A,#1  

 MOVW A,#2  

 MOVW A,#3  
 MOVW A,#3  

 MOVW A,#: MOVW A  
 .END
