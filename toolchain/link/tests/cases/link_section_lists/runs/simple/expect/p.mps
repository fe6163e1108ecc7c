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
 bq                      bit     g 0x00000020(7)                                                                                    
 val                     Addr.   g 0x000100                                                                                         
 sub                     Addr.   g 0x000008                                                                                         
 flag                    bit     s 0x000102(3)                                                                                      
 === Module No. 3 (m3) ===                                                                                                          
 a_public_name_of_thi    Addr.   g 0x00000A                                                                                        >
 === Module No. 4 (c4) ===                                                                                                          
 count                   Var.    g 0x000108                                                                                         
 table                   Var.    s 0x00010A                                                                                         
 origin                  Var.    g 0x000122                                                                                         
 main                    Func.   g 0x000126                                                                                         
   again                 Addr.   s 0x000128                                                                                         
   done                  Addr.   s 0x000129                                                                                         
 later                   Var.    s 0x000108                                                                                         
