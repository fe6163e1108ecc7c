Z4QN-16 Family MERIDAX Linker Local Symbol List                                                 0000-00-00 00:00:00  Page:     1

Module(s)                                                                                                                           
   1. m1                                                                                                                            
   2. m2                                                                                                                            
   3. m3                                                                                                                            
   4. c4                                                                                                                            
Z4QN-16 Family MERIDAX Linker Local Symbol List                                                 0000-00-00 00:00:00  Page:     2

 --- symbol ---       -- kind --   --- val ---                                                                                     C
 === Module No. 1 (m1) ===                                                                                                          
 start                   Addr.   s 0x000000                                                                                         
 === Module No. 2 (m2) ===                                                                                                          
 minus                   EQU     g 0xFFFFFFFF                                                                                       
 val                     Addr.   g 0x000100                                                                                         
 sub                     Addr.   g 0x000008                                                                                         
 === Module No. 3 (m3) ===                                                                                                          
 === Module No. 4 (c4) ===                                                                                                          
 count                   Var.    g 0x000104                                                                                         
 table                   Var.    s 0x000106                                                                                         
 origin                  Var.    g 0x00011E                                                                                         
 main                    Func.   g 0x000122                                                                                         
   again                 Addr.   s 0x000124                                                                                         
   done                  Addr.   s 0x000125                                                                                         
 later                   Var.    s 0x000104                                                                                         
