L1: MOVW A , #1  
 MOVW A,#2   ADDW A,#3  
 NOP    
V .EQU 1

 MOVW A,#5  
 MOVW A,#'x'  
 MOVW A,#(1!2)
 CALLX 1




 MOVW A,#2 

 MOVW A,#3
L2: CALLX 4  
 .END
