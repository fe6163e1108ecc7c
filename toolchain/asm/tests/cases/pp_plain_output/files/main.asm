#define VAL 10
#define ADD(a,b) ((a)+(b))


#include "inc/inc1.inc"
#macro PUSH2 r1, r2
#local L
L: MOV r1, r2
  JMP L
#endm
  PUSH2 A, B
  PUSH2 X, Y
#repeat 3
  NOP
#endm
#if VAL > 20
  BIG
#elif VAL == 10
  TEN ADD(VAL, 2)
#else
  OTHER
#endif
  END
