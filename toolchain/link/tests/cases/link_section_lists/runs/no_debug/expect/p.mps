Z4QN-16 Family MERIDAX Linker Local Symbol List                                                 0000-00-00 00:00:00  Page:     1

Module(s)                                                                                                                           
   1. m1                                                                                                                            
   2. m2                                                                                                                            
