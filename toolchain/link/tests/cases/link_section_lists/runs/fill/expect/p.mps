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
 a_public_name_of_thi    Addr.   g 0x00000A                                                                                        >
 === Module No. 4 (c4) ===                                                                                                          
 count                   Var.    g 0x000106                                                                                         
 table                   Var.    s 0x000108                                                                                         
 origin                  Var.    g 0x000120                                                                                         
 main                    Func.   g 0x000124                                                                                         
   again                 Addr.   s 0x000126                                                                                         
   done                  Addr.   s 0x000127                                                                                         
 later                   Var.    s 0x000106                                                                                         
