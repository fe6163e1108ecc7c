// Operand and directive errors name the file and line they stand on:
// in an include file, in macro and repeat expansions (the line of the
// call), on the later lines of a continued statement and after #line.
 .SECTION C, CODE
 .EXPORT X
#include "inc.h"
 MOVW A, R0
#macro M p
 MOV A, p
 PUSHW (RW0, RW0)
#endm
 M R1
 M RW1
#repeat 2
 ADDW A, R3
#endm
 MOV A, \
   R0, \
   R1, R2
 CBNE A, \
   #1, R3
#line 200 "x.c"
 .xyz
 MOVW A, \
   @RW0\8
 .END
