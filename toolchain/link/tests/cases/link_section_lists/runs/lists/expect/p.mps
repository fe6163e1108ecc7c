Z4QN-16 Family MERIDAX Linker Local Symbol List                                                 0000-00-00 00:00:00  Page:     1

Module(s)                                                                                                                           
   1. m1                                                                                                                            
   2. m2                                                                                                                            
   3. m3                                                                                                                            
   4. c4                                                                                                                            
Z4QN-16 Family MERIDAX Linker Local Symbol List                                                 0000-00-00 00:00:00  Page:     2

 --- symbol ---       -- kind --   --- val ---     --- type ---                                                                    C
 === Module No. 1 (m1) ===                                                                                                          
 minus                   Addr.                     ----                                                                             
 sub                     Addr.                     ----                                                                             
 start                   Addr.   s 0x003002        ----                                                                             
 === Module No. 2 (m2) ===                                                                                                          
 minus                   EQU     g 0xFFFFFFFF      ----                                                                             
 bq                      bit     g 0x00000020(7)   ----                                                                             
 val                     Addr.   g 0x003100        ----                                                                             
 sub                     Addr.   g 0x00300A        ----                                                                             
 flag                    bit     s 0x003102(3)     ----                                                                             
 === Module No. 3 (m3) ===                                                                                                          
 a_public_name_of_thi    Addr.   g 0x00300C        ----                                                                            >
 sub                     Addr.                     ----                                                                             
 === Module No. 4 (c4) ===                                                                                                          
 RED                     EQU       0x00000001      int                                                                              
 DOWN                    EQU       0x0000FF38      int                                                                              
 count                   Var.    g 0x003108        int                                                                              
 table                   Var.    s 0x00310A        int [][]                                                                         
 origin                  Var.    g 0x003122        struct point                                                                     
 ptr                     Var.                      char **                                                                          
 main                    Func.   g 0x003126        int                                                                              
 n                       arg.                      int                                                                              
   i                     loc.    a 0xFFFE          int                                                                              
   again                 Addr.   s 0x003128        ----                                                                             
   done                  Addr.   s 0x003129        ----                                                                             
 later                   Var.    s 0x003108        int                                                                              
