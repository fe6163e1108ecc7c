Z4QN-16 Family MERIDAX Linker Local Symbol List                                                 0000-00-00 00:00:00  Page:     1

Module(s)                                                                                                                           
   1. progA                                                                                                                         
   2. progB                                                                                                                         
Z4QN-16 Family MERIDAX Linker Local Symbol List                                                 0000-00-00 00:00:00  Page:     2

 --- symbol ---       -- kind --   --- val ---                                                                                     C
 === Module No. 1 (progA) ===                                                                                                       
 M1                      EQU     s 0x00000000                                                                                       
 START                   Addr.   g 0xFF0000                                                                                         
 L2                      Addr.   s 0xFF000C                                                                                         
 TBL                     Addr.   g 0x000100                                                                                         
 ABS1                    Addr.   s 0x002000                                                                                         
 D1                      EQU     s 0x00000000                                                                                       
 === Module No. 2 (progB) ===                                                                                                       
 EXTV                    Addr.   g 0xFF000E                                                                                         
